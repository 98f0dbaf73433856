#include <gtest/gtest.h>

#include "engine/render/RectUtility.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/decor/MySpriteTail.h"
#include "src/core/presentation/decor/RanomMove.h"
#include "src/core/presentation/decor/SWSimpleCameraFollow.h"
#include "tests/src/core/CoreScene.h"

namespace {

class FollowersTest : public ::testing::Test {
 protected:
  void Load(const std::string& canvasChildren, const std::string& roots = "") {
    ASSERT_TRUE(h.LoadSceneText("S", CoreScene(canvasChildren, roots))) << h.Logs().Dump();
    h.Frame();
  }
  SceneObject* At(const std::string& path) { return h.FindAny(path); }
  Vec2 Anchored(const std::string& path) { return At(path)->GetTransform()->AsRect()->AnchoredPosition(); }
  int Tails() {
    int n = 0;
    for (Transform* t : At("Canvas/Trail")->GetComponentsInChildren<Transform>(true)) n += t->Name() == "Tail" ? 1 : 0;
    return n;
  }
  // The screen point over a point of the canvas, in canvas units from its centre.
  Vec2 Screen(float x, float y) {
    auto* canvas = At("Canvas")->GetComponent<Canvas>();
    return RectUtility::WorldToScreenPoint(canvas->GetCamera(), canvas->GetTransform()->TransformPoint({x, y, 0}));
  }
  PlayHarness h{CoreAssets()};
};

}  // namespace

TEST_F(FollowersTest, PupilJumpsToItsReachOutsideTheDeadZoneAndRestsOnRelease) {
  Load(R"({"name": "Eye", "rect": {"size": [80, 80]}, "children": [
            {"name": "Pupil", "rect": {"size": [20, 20]}, "components": [{"EyeFollowMouse": {"xMax": 20, "yMax": 10, "defsultPos": [1, 2]}}]}]})");
  EXPECT_EQ(Anchored("Canvas/Eye/Pupil"), Vec2(1, 2));
  // Seen from the pupil at rest (1, 2).
  h.Press(Screen(201, 2));
  EXPECT_NEAR(Anchored("Canvas/Eye/Pupil").x, 20, 0.01f);
  EXPECT_NEAR(Anchored("Canvas/Eye/Pupil").y, 0, 0.01f);
  // Within 30 units of where the pupil is now: nothing moves.
  h.MoveTo(Screen(45, 10));
  h.Frame();
  EXPECT_NEAR(Anchored("Canvas/Eye/Pupil").x, 20, 0.01f);
  // Straight above the eye centre, seen from the pupil at (20, 0).
  h.MoveTo(Screen(20, 300));
  EXPECT_NEAR(Anchored("Canvas/Eye/Pupil").x, 0, 0.01f);
  EXPECT_NEAR(Anchored("Canvas/Eye/Pupil").y, 10, 0.01f);
  h.Release();
  EXPECT_EQ(Anchored("Canvas/Eye/Pupil"), Vec2(1, 2));
}

TEST_F(FollowersTest, PupilWithoutACanvasSaysSoOnceAndRests) {
  Load("", R"({"name": "Loose", "rect": {}, "components": [{"EyeFollowMouse": {"xMax": 20, "yMax": 10}}]})");
  h.Press(Screen(200, 0));
  h.Frames(3);
  h.Release();
  EXPECT_EQ(h.Logs().Count("Missing Canvas"), 1);
  EXPECT_EQ(Anchored("Loose"), Vec2(0, 0));
}

TEST_F(FollowersTest, TrailCopiesUnderSteadyMotionNoneWhenStill) {
  Load(R"({"name": "Trail", "rect": {}, "children": [{"name": "Holder", "rect": {}, "children": [
            {"name": "Picture", "rect": {"size": [60, 60], "scale": [1.5, 1.5, 1]}, "components": [{"Image": {}}, {"MySpriteTail": {}}]}]}]})");
  auto* tail = At("Canvas/Trail/Holder/Picture")->GetComponent<MySpriteTail>();
  Transform* pic = tail->GetTransform();
  // Standing still leaves nothing but the copy made when it first left the origin.
  h.Seconds(0.6);
  const int atRest = Tails();
  EXPECT_LE(atRest, 1);
  h.Seconds(0.5);
  EXPECT_EQ(Tails(), atRest);
  EXPECT_TRUE(tail->tailItemUsingList.empty());
  // Steady motion for two seconds: about ten copies fading at once (the strict rate limit lets one
  // through every fourth frame at 60 per second), reused, never many more made.
  size_t most = 0;
  for (int i = 0; i < 120; ++i) {
    pic->SetPosition(pic->Position() + Vec3(0.02f, 0, 0));
    h.Frame();
    most = std::max(most, tail->tailItemUsingList.size());
  }
  EXPECT_GE(most, 7u);
  EXPECT_LE(most, 11u);
  EXPECT_LE(Tails(), 12);
  // Copies sit under the parent's parent, behind their siblings, the size and scale of the picture.
  Transform* copy = tail->tailItemUsingList.back().Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), At("Canvas/Trail")->GetTransform());
  EXPECT_EQ(copy->AsRect()->Size(), Vec2(60, 60));
  EXPECT_NEAR(copy->LossyScale().x, pic->LossyScale().x, 1e-5f);
  EXPECT_EQ(At("Canvas/Trail")->GetTransform()->GetChild(0)->Name(), "Tail");
  // Stop clears every copy; Play starts a fresh trail with new ones.
  tail->Stop();
  h.Frame();
  EXPECT_EQ(Tails(), 0);
  tail->Play();
  for (int i = 0; i < 10; ++i) {
    pic->SetPosition(pic->Position() + Vec3(0.02f, 0, 0));
    h.Frame();
  }
  EXPECT_GE(Tails(), 2);
  // Interval 0: one copy every frame the picture moves.
  tail->Stop();
  tail->interval = 0;
  tail->Play();
  for (int i = 0; i < 5; ++i) {
    pic->SetPosition(pic->Position() + Vec3(0.02f, 0, 0));
    h.Frame();
  }
  EXPECT_EQ(Tails(), 5);
}

TEST_F(FollowersTest, DriftSidesByTheDrawnNumber) {
  Load(R"({"name": "L", "rect": {}, "components": [{"CanvasGroup": {"alpha": 0, "blocksRaycasts": false}}, {"RanomMove": {}}]},
          {"name": "R", "rect": {}, "components": [{"RanomMove": {"speed": 30}}]})");
  auto* l = At("Canvas/L")->GetComponent<RanomMove>();
  auto* r = At("Canvas/R")->GetComponent<RanomMove>();
  EXPECT_GE(l->num, 1);
  EXPECT_LE(l->num, 9);
  l->num = 4;
  r->num = 5;
  const Vec3 l0 = l->GetTransform()->LocalPosition(), r0 = r->GetTransform()->LocalPosition();
  h.Seconds(1);
  EXPECT_NEAR(l->GetTransform()->LocalPosition().x - l0.x, -15, 0.3f);
  EXPECT_NEAR(l->GetTransform()->LocalPosition().y - l0.y, 15, 0.3f);
  EXPECT_NEAR(r->GetTransform()->LocalPosition().x - r0.x, 30, 0.6f);
  EXPECT_NEAR(r->GetTransform()->LocalPosition().y - r0.y, 30, 0.6f);
  auto* g = At("Canvas/L")->GetComponent<CanvasGroup>();
  EXPECT_EQ(g->Alpha(), 1);
  EXPECT_TRUE(g->blocksRaycasts);
}

TEST_F(FollowersTest, FollowerLagsJumpsOnChangeTargetAndPauses) {
  Load("", R"({"id": 10, "name": "A", "transform": {"position": [3, 2, 0]}},
              {"id": 11, "name": "B", "transform": {"position": [-4, 1, 0]}},
              {"name": "Bird", "transform": {"position": [0, 0, -5]}, "components": [{"SWSimpleCameraFollow": {"target": {"ref": 10}}}]},
              {"name": "Stuck", "transform": {"position": [0, 0, -5]}, "components": [{"SWSimpleCameraFollow": {"target": {"ref": 10}, "animMove": false}}]})");
  auto* bird = At("Bird")->GetComponent<SWSimpleCameraFollow>();
  Transform* b = bird->GetTransform();
  h.Seconds(0.5);
  EXPECT_GT(b->Position().x, 0.1f);
  EXPECT_LT(b->Position().x, 3);
  EXPECT_EQ(b->Position().z, -5);
  EXPECT_EQ(At("Stuck")->GetTransform()->Position(), Vec3(3, 2, -5));
  h.Seconds(5);
  EXPECT_NEAR(b->Position().x, 3, 0.05f);
  EXPECT_NEAR(b->Position().y, 2, 0.05f);

  bird->ChangeTarget(At("B")->GetTransform());
  EXPECT_EQ(b->Position(), Vec3(-4, 1, -5));
  At("B")->GetTransform()->SetPosition({0, 0, 0});
  h.Seconds(0.05);
  EXPECT_EQ(b->Position(), Vec3(-4, 1, -5));  // paused
  h.Seconds(0.3);
  EXPECT_GT(b->Position().x, -4);
}
