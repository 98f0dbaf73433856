// Steady-state frames of a UI scene (drawn every frame, a finger moving) must not touch the heap.
#include <gtest/gtest.h>

#include "tests/support/CountingAllocator.h"

#include <cmath>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/render/Rendering.h"



using namespace engine;

TEST(UIAllocationTest, DrawingAndPointerFramesDoNotAllocateOnceWarm) {
  Log::SetPrint(false);
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/ui/assets";
  PlayHarness h(o);
  ASSERT_TRUE(h.LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/ui/showcase.json"));
  Rendering::SetDrawEveryFrame(true);
  // A finger circles inside the masked window, which takes no steps of its own.
  Vec2 centre = h.ScreenPointOf("Canvas/Window");
  int frame = 0;
  auto circle = [&] {
    float a = static_cast<float>(frame++) * 0.3f;
    h.Driver().MoveTo(centre + Vec2{std::cos(a) * 40, std::sin(a) * 40});
    h.Frame();
  };
  h.Driver().Press(centre);
  for (int i = 0; i < 10; ++i) circle();
  long before = AllocationCount();
  for (int i = 0; i < 60; ++i) circle();
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_EQ(Rendering::Stats().framesDrawn, 70u + 0u) << "every frame was drawn";
}
