/*
 * Bounces the listed objects on a half-second beat while frames arrive: the frame callback asks a
 * limiter keyed to this component, and Play springs the entries that still resolve to an object.
 */
#include "src/scenes/pethouse/LianGeBG.h"

#include "src/core/LimitExec.h"
#include "src/core/presentation/anim/MyUGUI.h"

void LianGeBG::Register() {
  TypeRegistry::Get()
      .ComponentType<LianGeBG>("LianGeBG")
      .Field("yinXiangArray", &LianGeBG::yinXiangArray)
      .Field("finEvent", &LianGeBG::finEvent)
      .Method("Play", &LianGeBG::Play)
      .Method("Finish", &LianGeBG::Finish);
}

void LianGeBG::OnFrame() {
  if (LimitExec::Instance()->IsUsable("Play", 0.5f, this)) Play();
}

void LianGeBG::Play() {
  for (const auto& s : yinXiangArray)
    if (SceneObject* o = s.Get()) MyUGUI::Spring(o->GetTransform(), 0.2f);
}
