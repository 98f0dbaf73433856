/*
 * Fades its canvas group in, if it has one, while every frame moves the object along a diagonal
 * whose side num fixes in the first frame.
 */
#include "src/core/presentation/decor/RanomMove.h"

#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"

void RanomMove::OnFirstFrame() {
  if (CanvasGroup* g = GetObject()->GetComponent<CanvasGroup>()) {
    Ref<CanvasGroup> ref(g);
    Tweens::Fade(g, 1, 0.2f).OnComplete(this, [ref] {
      if (CanvasGroup* c = ref.Get()) c->blocksRaycasts = true;
    });
  }
  num = Random::Range(1, 10);
}

void RanomMove::OnFrame() {
  const float step = speed * Clock::DeltaTime();
  Vec3 p = GetTransform()->LocalPosition();
  p.y += step;
  // At speed 15 a frame of 0.02 s moves 0.3 on each axis, so the pace along the diagonal is about
  // 1.41 times speed.
  p.x += num < 5 ? -step : step;
  GetTransform()->SetLocalPosition(p);
}

void RanomMove::Register() {
  using R = RanomMove;
  TypeRegistry::Get()
      .ComponentType<R>("RanomMove")
      .Field("speed", &R::speed)
      .Field("num", &R::num)
      .Field("finEvent", &R::finEvent)
      .Method("Play", &R::Play)
      .Method("Finish", &R::Finish);
}
