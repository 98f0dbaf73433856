/*
 * Plays two out-and-back moves in 0.4 s: out at 0 and 0.2, back at 0.1 and 0.3.
 */
#include "src/interaction/drags/DragItemRub.h"

#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"

void DragItemRub::AnimPlay() {
  UIRect* r = displayTran.Get();
  if (!r) return;
  Ref<UIRect> rect(r);
  for (float delay : {0.0f, 0.2f}) {
    Tweens::AnchorMove(r, {20, 20}, 0.1f).SetDelay(delay).OnComplete(this, [rect] {
      MyPlaySound::Play("shua");
      // The Ref is asked again, since the picture may be gone when the tween completes.
      if (UIRect* rr = rect.Get()) Tweens::AnchorMove(rr, {0, 0}, 0.1f);
    });
  }
}

void DragItemRub::Register() {
  TypeRegistry::Get()
      .ComponentType<DragItemRub>("DragItemRub")
      .Field("displayTran", &DragItemRub::displayTran)
      .Method("AnimPlay", &DragItemRub::AnimPlay);
}
