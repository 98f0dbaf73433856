// Steady-state frames of a UI scene (drawn every frame, a finger moving) must not touch the heap.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/render/Rendering.h"

// The replacements below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
  long before = g_allocations.load();
  for (int i = 0; i < 60; ++i) circle();
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_EQ(Rendering::Stats().framesDrawn, 70u + 0u) << "every frame was drawn";
}
