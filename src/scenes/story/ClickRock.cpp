/*
 * Answers a press by turning its object to and fro, but only if the drag component beside it is
 * disabled. The level-5 component is looked for first, then the level-2 one; with neither, the
 * press does nothing.
 */
#include "src/scenes/story/ClickRock.h"

#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/scenes/story/DragImage_lv2.h"
#include "src/scenes/story/DragImage_lv5.h"

void ClickRock::OnPress(PointerEventData&) {
  bool usedUp = false;
  if (auto* lv5 = GetObject()->GetComponent<DragImage_lv5>())
    usedUp = !lv5->Enabled();
  else if (auto* lv2 = GetObject()->GetComponent<DragImage_lv2>())
    usedUp = !lv2->Enabled();
  if (!usedUp || isClick) return;
  MyPlaySound::Play("click_btn");
  // Blocks further presses until the five turns of 0.2 seconds, one second in all, have completed.
  isClick = true;
  Transform* t = GetTransform();
  Sequence s = Tweens::NewSequence();
  for (float z : {10.f, -10.f, 10.f, -10.f, 0.f}) s.Append(Tweens::LocalRotate(t, {0, 0, z}, 0.2f));
  s.SetTarget(this);
  s.OnComplete(this, [this] { isClick = false; });
}

void ClickRock::Register() {
  TypeRegistry::Get()
      .ComponentType<ClickRock>("ClickRock")
      .Field("isClick", &ClickRock::isClick)
      .Field("finEvent", &ClickRock::finEvent)
      .Method("Play", &ClickRock::Play)
      .Method("Finish", &ClickRock::Finish);
}
