// Steady-state frames must not touch the heap. This binary counts every allocation.
#include <gtest/gtest.h>

#include "tests/support/CountingAllocator.h"


#include "engine/host/Harness.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"



using namespace engine;

namespace {
// Writes the local position in OnFrame and reads the position back in OnAfterFrame, so each frame
// exercises both sides of the transform work.
class Mover : public Component {
 public:
  float t = 0;
  void OnFrame() override {
    t += 0.01f;
    GetTransform()->SetLocalPosition({t, t * 2, 0});
  }
  void OnAfterFrame() override { GetTransform()->Position(); }
};
}  // namespace

TEST(AllocationTest, SteadyStateFramesDoNotAllocate) {
  Log::SetPrint(false);
  Harness h;
  h.LoadSceneText("S", R"({"objects": []})");
  SceneObject* parent = SceneObject::Create("P");
  // Odd i goes under P and even i at the root, 500 objects each.
  for (int i = 0; i < 1000; ++i) SceneObject::Create("o", i % 2 ? parent->GetTransform() : nullptr)->AddComponent<Mover>();
  // Warm-up frames take any first-use allocations before the count is read.
  h.Frames(3);
  long before = AllocationCount();
  h.Frames(60);
  EXPECT_EQ(AllocationCount() - before, 0);
}
