// A finger over a pile of pictures with colliders at one spot, as over the building level's piled
// pieces: every piece under the finger is a hit, and each hit's place in its canvas's draw order is
// found. The work of a frame is counted as the memory it touches, by pages, whatever reads it
// (tests/support/TouchedPages.h), so a walk of the canvas for each hit shows as the square of the pile
// on any machine.
#include <gtest/gtest.h>

#include <string>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/physics2d/input/ColliderRaycaster.h"
#include "tests/support/CameraCanvasScene.h"
#include "tests/support/TouchedPages.h"

using namespace engine;

namespace {

// Pages touched by three frames with no finger down, and by three with a finger moving over the whole
// pile, carrying its top piece to and fro over the others as the building level's arm does.
struct FrameWork {
  long plain = 0, over = 0;
};

FrameWork PileFrames(int pieces) {
  InstallPhysics2DInputModule();
  // All the engine holds lives in the counted memory: the pile, the contact pass's pairs, the hits.
  touched::ArenaOn();
  PlayHarness h;
  // Off the world's origin, where the screen's corner lies as the overlay's rays see it: no ray of a
  // frame without a finger meets the pile.
  std::string children;
  for (int i = 0; i < pieces; ++i)
    children += std::string(i ? "," : "") + R"({"name": "Piece", "rect": {"position": [300, 100], "size": [120, 120]},
        "components": [{"Image": {"color": [0.8, 0.5, 0.3, 1]}}, {"BoxCollider": {"size": [120, 120]}}]})";
  const bool loaded = h.LoadSceneText("Pile", CameraCanvasScene(children));
  EXPECT_TRUE(loaded) << h.Logs().Dump();
  const Vec2 spot = h.ScreenPointOf("Canvas/Piece");
  Transform* top = h.Find("Canvas")->Children().back()->GetTransform();
  const Vec3 home = top->LocalPosition();
  h.Frames(3);
  FrameWork w;
  touched::StartCounting();
  h.Frames(3);
  w.plain = touched::StopCounting();
  h.Driver().Press(spot);
  h.Frame();
  auto carry = [&](int frame) {
    const float step = frame % 2 ? 5.0f : -5.0f;
    h.Driver().MoveTo(spot + Vec2{step, 0});
    top->SetLocalPosition(home + Vec3{step, 0, 0});
    h.Frame();
  };
  carry(0);  // the first carried frame looks at the pairs once, for the frames after it
  touched::StartCounting();
  for (int i = 1; i <= 3; ++i) carry(i);
  w.over = touched::StopCounting();
  h.Release();
  touched::ArenaOff();
  return w;
}

}  // namespace

// A frame with the finger over the pile costs a few plain frames, at 1,000 pieces and at 4,000, and
// grows with the pile, not with its square: one walk numbers the canvas for every hit, and the
// contact pass looks at the carried piece's pairs, not at every pair of the pile. (Both piles
// touch more pages than the counter keeps open, so its own window does not bend the comparison.)
TEST(PileHitsWork, AFingerOverAPileCostsAFewPlainFramesAndGrowsWithThePile) {
  const FrameWork small = PileFrames(1000), large = PileFrames(4000);
  ASSERT_GT(small.plain, 0);
  const std::string counts = "pages touched by three frames: 1,000 pieces " + std::to_string(small.plain) + " plain, " +
                             std::to_string(small.over) + " with the finger over them; 4,000 pieces " +
                             std::to_string(large.plain) + " plain, " + std::to_string(large.over);
  EXPECT_LT(small.over, 5 * small.plain) << counts;
  EXPECT_LT(large.over, 5 * large.plain) << counts;
  // Four times the pile: about four times the work, sixteen with its square.
  EXPECT_LT(large.over, 5.5 * small.over) << counts;
}
