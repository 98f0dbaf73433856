/*
 * A wire end dropped on a post connects only if both objects have the same name. The match hides
 * the drag line, starts the end's next action and fades it out, with the success effect on xian; a
 * mismatch plays the error sound and sends the end back.
 */
#include "src/scenes/stepgames/Lv2JieXianZhuAnim.h"

#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/tracing/DragLine.h"

void Lv2JieXianZhuAnim::Register() {
  using C = Lv2JieXianZhuAnim;
  TypeRegistry::Get()
      .ComponentType<C, DragItemAnimLauncher>("Lv2JieXianZhuAnim")
      .Field("xian", &C::xian)
      .Field("dragLine", &C::dragLine)
      .Method("Play", &C::Play)
      .Method("ShowGuide", &C::ShowGuide)
      .Method("HideGuide", &C::HideGuide);
}

// The wire begins transparent, as nothing is connected yet.
void Lv2JieXianZhuAnim::OnFirstFrame() { MyUGUI::FadeImmediate(xian.Get(), 0.0f); }

bool Lv2JieXianZhuAnim::Accepts(const SceneObject* item) const { return item && item->Name() == GetObject()->Name(); }

void Lv2JieXianZhuAnim::AnimPlay(SceneObject* targetGO) {
  if (!IsAlive(targetGO)) return;
  auto* item = targetGO->GetComponent<DragItem>();
  if (Accepts(targetGO)) {
    if (dragLine) dragLine->Hide();
    if (item) item->PlayNext();
    MyUGUI::FadeWithRay(targetGO->GetTransform(), 0.0f, 0);
    ParticleManager::SmallSuccess(xian.Get(), true, true);
    return;
  }
  MyPlaySound::Play("错误音");
  if (item) item->BackHome();
}
