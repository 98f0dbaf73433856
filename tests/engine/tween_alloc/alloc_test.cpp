// Running tweens, sequences and broadcasts must not touch the heap. This binary counts every allocation.
#include <gtest/gtest.h>

#include "tests/support/CountingAllocator.h"


#include "engine/host/Harness.h"
#include "engine/object/Transform.h"
#include "engine/object/EventBus.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"



using namespace engine;

namespace {
struct Tick {
  std::string EventName;
};
// Serves as both the target of a float tween and an event listener. The events, the float tween's
// step callback and the sequence's callback all add to heard, so each of those paths does some
// work while allocations are counted.
class Counter : public Component, public EventListener<Tick> {
 public:
  float value = 0;
  int heard = 0;
  void OnEvent(const Tick&) override { ++heard; }
};
}  // namespace

TEST(TweenAllocationTest, RunningTweensSequencesAndBroadcastsDoNotAllocate) {
  Log::SetPrint(false);
  InstallTweenModule();
  Harness h;
  h.LoadSceneText("S", R"({"objects": []})");
  // Each object gets four endless tweens: move, rotation, float and sequence. That makes the 2000
  // active ones expected at the end; the two scales inside a sequence don't count.
  for (int i = 0; i < 500; ++i) {
    SceneObject* o = SceneObject::Create("o");
    Transform* t = o->GetTransform();
    auto* c = o->AddComponent<Counter>();
    EventBus::AddListener<Tick>(c);
    // Durations run from 1 to 1.6 seconds, so the turns are spread over different frames.
    Tweens::LocalMove(t, {100, 50, 0}, 1 + i % 7 * 0.1f).SetLoops(-1, LoopType::Yoyo);
    Tweens::LocalRotate(t, {0, 0, 30}, 0.5f, RotateMode::Fast).SetLoops(-1, LoopType::Incremental);
    Tweens::Float(
        c, [c] { return c->value; }, [c](float v) { c->value = v; }, 1, 0.3f)
        .SetLoops(-1, LoopType::Restart)
        .OnStepComplete(c, [c] { ++c->heard; });
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(t, 2.0f, 0.25f)).AppendCallback([c] { ++c->heard; }).Append(Tweens::Scale(t, 1.0f, 0.25f));
    s.SetLoops(-1, LoopType::Restart);
  }
  // Lets the tweens start before the count is read, so the measurement covers steady running and
  // not the setup.
  h.Frames(5);
  long before = AllocationCount();
  for (int f = 0; f < 120; ++f) {
    h.Frame();
    EventBus::Broadcast(Tick{});
  }
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 2000);
}
