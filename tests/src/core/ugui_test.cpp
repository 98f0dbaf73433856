/*
 * Checks the static UI helpers on a canvas of 1334 by 750 units, where 100 units make one world
 * unit. The helpers act on transforms and add a missing CanvasGroup or Canvas to the object as
 * they need it, so the tests read these components only after a helper has run. Tweened helpers
 * return a Tween, which is inactive when there is nothing to animate. Time is stepped to just
 * before and just after the moments that matter.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/TransformTools.h"
#include "src/core/VectorTools.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "tests/src/core/CoreScene.h"

namespace {

class UGUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneText("S", CoreScene(R"(
      {"name": "A", "rect": {"position": [100, 50], "size": [200, 100]}, "components": [{"Image": {}}],
       "children": [{"name": "Child", "rect": {"size": [50, 50]}}]},
      {"name": "Turned", "rect": {"rotation": [0, 0, 30]}, "children": [{"name": "Dial", "rect": {}}]},
      {"name": "B", "rect": {"position": [-400, 0], "size": [100, 100]}, "components": [{"Image": {}}]})")));
    h.Frame();
  }
  Transform* T(const std::string& path) { return h.Find("Canvas/" + path)->GetTransform(); }
  // Yields null until something has given the object a CanvasGroup; the scene text declares none.
  CanvasGroup* G(const std::string& path) { return h.Find("Canvas/" + path)->GetComponent<CanvasGroup>(); }
  PlayHarness h{CoreAssets()};
};

}  // namespace

TEST_F(UGUITest, FadesSettleThePreviousFadeAndRaysFollowTheValue) {
  Tween none = MyUGUI::FadeWithRay(T("A"), 0.3f, 0);
  EXPECT_FALSE(none.IsActive());
  EXPECT_FLOAT_EQ(G("A")->Alpha(), 0.3f);
  EXPECT_FALSE(G("A")->blocksRaycasts);
  Tween t = MyUGUI::FadeWithRay(T("A"), 0.5f, 0.2f);
  EXPECT_TRUE(t.IsActive());
  // True as soon as the fade begins, while the alpha is still near 0.3: the target value of 0.5
  // decides about rays, not the current one. A target of exactly 0.3 does not block them.
  EXPECT_TRUE(G("A")->blocksRaycasts);
  h.Seconds(0.1);
  EXPECT_LT(G("A")->Alpha(), 0.5f);
  h.Seconds(0.12);
  EXPECT_FLOAT_EQ(G("A")->Alpha(), 0.5f);

  int completions = 0;
  MyUGUI::Fade(T("B"), 0.0f, 1).OnComplete([&] { ++completions; });
  h.Seconds(0.2);
  MyUGUI::Fade(T("B"), 1.0f, 1);  // the first jumps to its end and completes
  EXPECT_EQ(completions, 1);
  // Reads 0 although a fade to 1 has just begun, because the new fade starts from the settled end
  // of the old one.
  EXPECT_FLOAT_EQ(G("B")->Alpha(), 0);
  h.Seconds(1.05);
  EXPECT_FLOAT_EQ(G("B")->Alpha(), 1);

  MyUGUI::DisplayTran(T("B"), false);
  EXPECT_FALSE(MyUGUI::IsDisplay(T("B")));
  EXPECT_FALSE(G("B")->blocksRaycasts);
  EXPECT_FALSE(MyUGUI::Fade(static_cast<Transform*>(nullptr), 1.0f, 1).IsActive());
}

TEST_F(UGUITest, DrawOrderAndFullScreen) {
  MyUGUI::ToTop(T("B"));
  Canvas* c = h.Find("Canvas/B")->GetComponent<Canvas>();
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->overrideSorting);
  EXPECT_EQ(c->sortingOrder, 88);
  MyUGUI::ToTop2(T("B"));
  EXPECT_EQ(c->sortingOrder, 102);
  MyUGUI::ToNormal(T("B"));
  // The Canvas that ToTop added stays on the object; ToNormal resets only its override and order.
  EXPECT_EQ(h.Find("Canvas/B")->GetComponent<Canvas>(), c);
  EXPECT_FALSE(c->overrideSorting);
  EXPECT_EQ(c->sortingOrder, 0);

  MyUGUI::ToFullScreen(h.Find("Canvas/A"));
  UIRect* a = T("A")->AsRect();
  EXPECT_EQ(a->AnchorMin(), Vec2(0, 0));
  EXPECT_EQ(a->AnchorMax(), Vec2(1, 1));
  EXPECT_EQ(a->SizeDelta(), Vec2(0, 0));
  EXPECT_EQ(a->AnchoredPosition(), Vec2(0, 0));
  // The parent's old offset passes to the child, so the child keeps its place on the screen: A
  // goes from (100, 50) to (0, 0) and the child from (0, 0) to (100, 50).
  EXPECT_EQ(T("A/Child")->AsRect()->AnchoredPosition(), Vec2(100, 50));
  EXPECT_NEAR(a->Width(), 1334, 0.5);
}

TEST_F(UGUITest, SteppedRotationOfLocalAngles) {
  Transform* a = T("A");
  MyUGUI::Rotate(a, {0, 0, 350}, 3);
  h.Seconds(1.0);
  // The turn goes the long way, 350 degrees at a steady pace, and not 10 degrees backwards as the
  // shortest path would. After 1 s of 3 that is about 116.7.
  EXPECT_NEAR(a->LocalEulerAngles().z, 350.0 / 3, 0.5);
  h.Seconds(1.0);
  EXPECT_NEAR(a->LocalEulerAngles().z, 700.0 / 3, 0.5);
  h.Seconds(1.05);
  EXPECT_NEAR(a->LocalEulerAngles().z, 350, 0.5);

  bool ended = false;
  MyUGUI::RotateAdd(a, {0, 0, 90}, 1).OnComplete([&] { ended = true; });
  h.Seconds(0.5);
  // 350 + 45 = 395, which reads back as 35; the full turn ends at 440, read as 80.
  EXPECT_NEAR(a->LocalEulerAngles().z, 350 + 45 - 360, 0.5);  // one step, linear
  h.Seconds(0.55);
  EXPECT_TRUE(ended);
  EXPECT_NEAR(a->LocalEulerAngles().z, 80, 0.5);

  // No turn at all still completes.
  ended = false;
  MyUGUI::Rotate(a, a->LocalEulerAngles(), 0.2f).OnComplete([&] { ended = true; });
  h.Seconds(0.25);
  EXPECT_TRUE(ended);

  // Local angles under a turned parent.
  Transform* dial = T("Turned/Dial");
  MyUGUI::Rotate(dial, {0, 0, 90}, 0.2f);
  h.Seconds(0.25);
  EXPECT_NEAR(dial->LocalEulerAngles().z, 90, 0.5);
  // The world angle adds the parent's 30 degrees to the local 90.
  EXPECT_NEAR(dial->EulerAngles().z, 120, 0.5);
}

TEST_F(UGUITest, MovesAndTheDelayedFade) {
  MyUGUI::MoveToOutScreen(T("B"));
  // 13.34 is the full canvas width in world units, so the object lands one screen to the left of
  // the root.
  EXPECT_NEAR(T("B")->Position().x, T("B")->Root()->Position().x - 13.34f, 1e-3);
  MyUGUI::MoveToCenter(T("B"), 0.5f);
  h.Seconds(0.55);
  EXPECT_NEAR(T("B")->Position().x, T("B")->Root()->Position().x, 1e-3);

  UIRect* b = T("B")->AsRect();
  b->SetAnchoredPosition({0, 0});
  MyUGUI::FadeImmediate(b, 1);
  MyUGUI::AnchorMoveToWithFade(b, {100, 0}, 1);
  h.Seconds(0.5);
  EXPECT_NEAR(b->AnchoredPosition().x, 50, 1);  // linear
  // Now at 0.7 s of 1: the move is under way but the fade still waits. At 0.88 s the alpha is in
  // between, and both end together at 1 s.
  h.Seconds(0.2);
  EXPECT_FLOAT_EQ(G("B")->Alpha(), 1);
  h.Seconds(0.18);
  EXPECT_GT(G("B")->Alpha(), 0.05f);
  EXPECT_LT(G("B")->Alpha(), 0.95f);
  h.Seconds(0.15);
  EXPECT_FLOAT_EQ(G("B")->Alpha(), 0);
  EXPECT_NEAR(b->AnchoredPosition().x, 100, 1e-3);

  // The target to the right: the up side turns to face it.
  MyUGUI::LookAt(T("A"), T("A")->Position() + Vec3{2, 0, 0});
  EXPECT_NEAR(T("A")->Up().x, 1, 1e-4);
  MyUGUI::LookAt(T("A"), T("A")->Position() + Vec3{0, -2, 0}, Direction::Left);
  // Turns the local left axis into world space; it must point straight down, where the target
  // lies.
  EXPECT_NEAR((T("A")->Rotation() * Vec3{-1, 0, 0}).y, -1, 1e-4);
}

TEST_F(UGUITest, TouchDistanceOnlyWhileHeld) {
  EXPECT_FALSE(MyUGUI::IsTouch(T("B"), 100000));
  h.Press("Canvas/B");
  EXPECT_TRUE(MyUGUI::IsTouch(T("B")));
  EXPECT_FALSE(MyUGUI::IsTouch(T("A")));
  EXPECT_NEAR(MyUGUI::GetTouchDistance(T("B")), 0, 0.02);
  h.Release();
  // Without a touch the distance is the largest float, so even the limit of 100000 used above does
  // not count as a touch.
  EXPECT_EQ(MyUGUI::GetTouchDistance(T("B")), std::numeric_limits<float>::max());
}

TEST_F(UGUITest, CoordinateConversionAndPicks) {
  Canvas* canvas = h.Find("Canvas")->GetComponent<Canvas>();
  Vec3 centre = CoordinateConversion::Screen2World({667, 375, 55});
  EXPECT_NEAR(centre.x, 0, 1e-4);
  EXPECT_NEAR(centre.y, 0, 1e-4);
  Vec2 ui = CoordinateConversion::Screen2UI({667 + 100, 375, 0}, canvas);
  EXPECT_NEAR(ui.x, 100, 1e-2);
  EXPECT_NEAR(ui.y, 0, 1e-2);
  Vec3 lb = CoordinateConversion::GetLeftBottom(canvas), rt = CoordinateConversion::GetRightTop(T("A")->AsRect());
  EXPECT_NEAR(lb.x, -6.67, 1e-2);
  EXPECT_NEAR(lb.y, -3.75, 1e-2);
  // A's own right edge lies at 100 + 100 = 200 units, or 2 in the world. The result of 6.67 is
  // half the canvas width: any rect on the canvas yields the corner of the whole canvas.
  EXPECT_NEAR(rt.x, 6.67, 1e-2);
  EXPECT_NEAR(lb.z, h.Find("Canvas")->GetTransform()->Position().z, 1e-3);

  MyUGUI::FadeImmediate(T("A"), 0.3f);
  EXPECT_EQ(TransformTools::GetActiveTran({T("A"), T("B")}), T("B"));  // alpha exactly 0.3 is not shown
  h.Find("Canvas/B")->SetActive(false);
  EXPECT_EQ(TransformTools::GetActiveTran(std::vector<Transform*>{T("A")}), nullptr);
  // Given a parent, the search goes through its children: A is too faint and B is inactive, so
  // Turned is next. It has no CanvasGroup, which counts as shown.
  EXPECT_EQ(TransformTools::GetActiveTran(h.Find("Canvas")->GetTransform()), T("Turned"));
  SceneObject* gone = SceneObject::Create("Gone");
  Destroy(gone);
  EXPECT_EQ(TransformTools::GameObject2Tran({h.Find("Canvas/A"), gone}).size(), 1u);

  // Candidates without a collider are passed over, so the result is null until Turned gets one. It
  // then wins although A/Child is nearer.
  EXPECT_EQ(VectorTools::GetClosestTran(T("A"), {T("Turned"), T("A/Child")}), nullptr);
  h.Find("Canvas/Turned")->AddComponent<BoxCollider>();
  EXPECT_EQ(VectorTools::GetClosestTran(T("A"), {T("A/Child"), T("Turned")}), T("Turned"));
}
