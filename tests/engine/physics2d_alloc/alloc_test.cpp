// Steady-state frames with a finger over stacked colliders and a resting trigger pair must not touch the heap.
#include <gtest/gtest.h>

#include "tests/support/CountingAllocator.h"

#include <cmath>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/input/ColliderRaycaster.h"

using namespace engine;

namespace {

// 100 pixels to the unit around the screen centre: a board, a piece on it and a sticker on the
// piece, all under the finger at once; a trigger resting on the board keeps a contact going.
const char* kScene = R"({"objects": [
  {"id": 1, "name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"Camera": {}}]},
  {"id": 2, "name": "Board", "components": [{"BoxCollider": {"size": [4, 4]}}],
   "children": [
     {"id": 3, "name": "Piece", "components": [{"CircleCollider": {"radius": 1}}],
      "children": [{"id": 4, "name": "Sticker", "components": [{"BoxCollider": {"size": [1, 1]}}]}]}]},
  {"id": 5, "name": "Sensor", "transform": {"position": [1.5, 1.5, 0]},
   "components": [{"CircleCollider": {"radius": 0.5, "isTrigger": true}}]}
]})";

}  // namespace

TEST(Physics2DAllocationTest, PointerAndContactFramesDoNotAllocateOnceWarm) {
  Log::SetPrint(false);
  InstallPhysics2DInputModule();
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Stack", kScene)) << h.Logs().Dump();
  Vec2 centre = h.ScreenPointOf("Board");
  int frame = 0;
  auto circle = [&] {
    float a = static_cast<float>(frame++) * 0.3f;
    h.Driver().MoveTo(centre + Vec2{std::cos(a) * 20, std::sin(a) * 20});
    h.Frame();
  };
  h.Driver().Press(centre);
  for (int i = 0; i < 10; ++i) circle();
  ASSERT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 3u) << "the finger is over all three";
  long before = AllocationCount();
  for (int i = 0; i < 60; ++i) circle();
  EXPECT_EQ(AllocationCount() - before, 0);
}
