// Steady-state frames must not touch the heap. This binary counts every allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/host/Harness.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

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

namespace {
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
  for (int i = 0; i < 1000; ++i) SceneObject::Create("o", i % 2 ? parent->GetTransform() : nullptr)->AddComponent<Mover>();
  h.Frames(3);
  long before = g_allocations.load();
  h.Frames(60);
  EXPECT_EQ(g_allocations.load() - before, 0);
}
