/*
 * Fades an object in and out three times per accepted call. Play may be called on successive
 * frames: a one-second limiter drops the extra calls, so bursts are not stacked.
 */
#include "src/scenes/pethouse/LianGePetCtrl.h"

#include "src/core/LimitExec.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/scenes/pethouse/SmallWin.h"

void LianGePetCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<LianGePetCtrl>("LianGePetCtrl")
      .Field("zuiGO", &LianGePetCtrl::zuiGO)
      .Field("liZi", &LianGePetCtrl::liZi)
      .Field("finEvent", &LianGePetCtrl::finEvent)
      .Method("Play", &LianGePetCtrl::Play)
      .Method("Anim1Time", &LianGePetCtrl::Anim1Time)
      .Method("Finish", &LianGePetCtrl::Finish);
}

void LianGePetCtrl::OnCreated() {
  if (zuiGO) MyUGUI::FadeImmediate(zuiGO.Get(), 0);
}

void LianGePetCtrl::Play() {
  if (!LimitExec::Instance()->IsUsable("Play", 1, this)) return;
  for (float at : {0.0f, 0.4f, 0.8f})
    MySuperInvoke::Run(this, at, [this] {
      Anim1Time();
    });
  SmallWin::Sparkle(liZi.Get());
}

void LianGePetCtrl::Anim1Time() {
  SceneObject* mouth = zuiGO.Get();
  if (!mouth) return;
  MyUGUI::Fade(mouth, 1.0f, 0.1f);
  mouth->SetActive(true);
  // Fade-in takes 0 to 0.1 s and fade-out 0.2 to 0.3 s, which leaves 0.1 s closed before the next
  // opening at 0.4 s.
  MySuperInvoke::Run(mouth, 0.2f, [mouth] { MyUGUI::Fade(mouth, 0.0f, 0.1f); });
}
