/*
 * MyRand draws an item, cross-fades from oldgo to newgo and calls itself again when the bubble's
 * own fade ends, so that fade doubles as the timer. GroupsUsable checks the child layout before
 * each draw, and an early return in MyRand ends the chain.
 */
#include "src/core/presentation/decor/xiangfakuangRand.h"

#include "engine/time/Random.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"

bool xiangfakuangRand::GroupsUsable() {
  Transform* t = GetTransform();
  // index names the last group and child 0 is the bubble, so index 2 needs at least three
  // children.
  bool ok = index >= 1 && index < t->ChildCount();
  // Testing ok first keeps GetChild from running when the range check has failed.
  for (int g = 1; ok && g <= index; ++g) ok = t->GetChild(g)->ChildCount() > 0;
  if (!ok && !logged_) {
    logged_ = true;
    Log::Warning("xiangfakuangRand: " + Name() + " has no item to draw (index " + std::to_string(index) + ", " +
                 std::to_string(t->ChildCount()) + " children); the bubble stays as it is");
  }
  return ok;
}

void xiangfakuangRand::MyRand() {
  if (!GroupsUsable()) return;
  // The upper bound is exclusive, hence index + 1.
  Transform* group = GetTransform()->GetChild(Random::Range(1, index + 1));
  newgo.Reset(group->GetChild(Random::Range(0, group->ChildCount()))->GetObject());
  CanvasGroup* fresh = newgo->GetComponent<CanvasGroup>();
  if (!oldgo) {
    if (!fresh) return;
    Tweens::Fade(fresh, 1, 0.5f);
  } else if (newgo.Get() != oldgo.Get()) {
    CanvasGroup* shown = oldgo->GetComponent<CanvasGroup>();
    if (!fresh || !shown) return;
    Tweens::Fade(shown, 0, 0.5f);
    Tweens::Fade(fresh, 1, 0.5f);
  }
  // Drawing the same item again skips both fades and only waits another round.
  oldgo = newgo;
  CanvasGroup* bubble = GetTransform()->GetChild(0)->GetObject()->GetComponent<CanvasGroup>();
  if (!bubble) return;
  Tweens::Fade(bubble, 1, static_cast<float>(time)).OnComplete(this, [this] { MyRand(); });
}

void xiangfakuangRand::Register() {
  using X = xiangfakuangRand;
  TypeRegistry::Get()
      .ComponentType<X>("xiangfakuangRand")
      .Field("index", &X::index)
      .Field("time", &X::time)
      .Field("oldgo", &X::oldgo)
      .Field("newgo", &X::newgo)
      .Field("finEvent", &X::finEvent)
      .Method("MyRand", &X::MyRand)
      .Method("Play", &X::Play)
      .Method("Finish", &X::Finish);
}
