/*
 * A plug dropped on a socket is judged here by name. A match hides the drag line, lets the plug
 * run its next action, fades it out and plays the success effect on the wire; anything else gets
 * the error sound and is sent home.
 */
#include "src/scenes/stepgames/JieXianZhuAnim.h"

#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/tracing/DrawLineManager.h"

void JieXianZhuAnim::Register() {
  using C = JieXianZhuAnim;
  TypeRegistry::Get()
      .ComponentType<C, DragItemAnimLauncher>("JieXianZhuAnim")
      .Field("dragLine", &C::dragLine)
      .Field("xian", &C::xian)
      .Field("isFinish", &C::isFinish)
      .Method("Play", &C::Play);
}

void JieXianZhuAnim::OnCreated() { SetWire(xian.Get()); }

// Swaps in another wire and makes it transparent at once. Null just clears the reference, and the
// previous wire keeps whatever alpha it had.
void JieXianZhuAnim::SetWire(Transform* wire) {
  xian.Reset(wire);
  if (wire) MyUGUI::FadeImmediate(wire, 0.0f);
}

// A socket takes the plug of its own name.
bool JieXianZhuAnim::Accepts(const SceneObject* item) const { return item && item->Name() == GetObject()->Name(); }

void JieXianZhuAnim::AnimPlay(SceneObject* targetGO) {
  if (!IsAlive(targetGO)) return;
  auto* plug = targetGO->GetComponent<DragItem>();
  if (Accepts(targetGO)) {
    if (dragLine) dragLine->Hide();
    if (plug) {
      plug->PlayNext();
      MyUGUI::FadeWithRay(targetGO->GetTransform(), 0.0f, 0);
    }
    ParticleManager::SmallSuccess(xian.Get(), true, true);
    return;
  }
  MyPlaySound::Play("错误音");
  if (plug) plug->BackHome();
}
