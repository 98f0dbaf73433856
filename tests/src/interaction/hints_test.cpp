/*
 * Plays a small canvas scene through PlayHarness and checks when hints show, where they point and
 * what ends them. Each test loads the scene text with or without a guide, lets frames or seconds
 * pass, and then reads transforms, component values and log counts. GuideInfo and TouchBtn both
 * show their hints on the one Guide of the scene, so a test that plays several in a row must end
 * the last one before starting the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Tween.h"

#include "src/interaction/guides/Guide.h"
#include "src/interaction/guides/GuideInfo.h"
#include "src/interaction/touch/TouchBtn.h"
#include "tests/src/interaction/ToolkitScene.h"

namespace {

// The ids tie the parts together: Ripple copies Ring (14), and Slider moves SlideHand (15) to
// SlideTo (16). The guide is appended last, behind its own comma, so the list stays valid JSON
// without it.
std::string HintScene(bool withGuide) {
  std::string kids = R"(
    {"id": 10, "name": "Tap", "rect": {"position": [-300, 0], "size": [100, 100]},
     "components": [{"Image": {}}, {"TouchBtn": {"touchTime": 3}}]},
    {"id": 11, "name": "Target", "rect": {"position": [300, 100], "size": [100, 100]}, "components": [{"Image": {}}]},
    {"id": 12, "name": "Wobbly", "rect": {"position": [0, -200], "size": [80, 80]},
     "components": [{"Image": {}}, {"PointerDown": {}}, {"UILongTimeReminder": {}}]},
    {"id": 13, "name": "Ripple", "rect": {"position": [0, 200], "size": [10, 10]},
     "components": [{"GuideParticleRound": {"prefab": {"ref": 14}}}]},
    {"id": 14, "name": "Ring", "active": false, "rect": {"size": [80, 80]}, "components": [{"Image": {}}]},
    {"id": 15, "name": "SlideHand", "rect": {"position": [-500, -300], "size": [40, 40]}, "components": [{"Image": {}}]},
    {"id": 16, "name": "SlideTo", "rect": {"position": [-300, -300], "size": [10, 10]}},
    {"id": 17, "name": "Slider", "rect": {}, "components": [{"XiaoShouMove": {"xiaoshou": {"ref": 15}, "point": {"ref": 16}, "m_time": 1}}]})";
  if (withGuide) kids += "," + GuideJson();
  return CanvasScene(kids);
}

class HintTest : public ::testing::Test {
 protected:
  // Returns void because the ASSERT macros need that. The frame after loading lets the components
  // start before a test touches them.
  void Load(bool withGuide = true) {
    ASSERT_TRUE(h.LoadSceneText("Hints", HintScene(withGuide)));
    h.Frame();
  }
  Transform* T(const char* path) { return h.Find(path)->GetTransform(); }
  SceneObject* Hand() { return h.FindAny("Canvas/Guide/Hand"); }
  SceneObject* Arrow() { return h.FindAny("Canvas/Guide/Arrow"); }
  PlayHarness h;
};

}  // namespace

TEST_F(HintTest, GuideInfoPlaysTheHintOfItsType) {
  Load();
  struct Case {
    GuideType type;
    bool hand, arrow, line, wobble;
  };
  // The flags follow the order of the struct: hand, arrow, line, wobble. Drag expects both hand
  // and line, so the hand alone does not tell it from Click.
  const Case cases[] = {
      {GuideType::Null, false, false, false, false},  {GuideType::Shake, false, false, false, true},
      {GuideType::Click, true, false, false, false},  {GuideType::Arrow, false, true, false, false},
      {GuideType::Drag, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // All cases share one scene. Without ending the guide, killing the tweens and setting the
    // angle back, the wobble of the Shake case would still be seen in the Click case after it.
    Guide::Instance()->End();
    Tweens::Kill(T("Canvas/Target"));
    T("Canvas/Target")->SetLocalEulerAngles({0, 0, 0});
    // Every target is filled in for every type, so guideType alone decides which hint plays.
    GuideInfo info;
    info.guideType = c.type;
    info.shakeTran.Reset(T("Canvas/Target"));
    info.clickTran.Reset(T("Canvas/Target"));
    info.arrowTran.Reset(T("Canvas/Target"));
    info.dragItemTran.Reset(T("Canvas/Tap"));
    info.dragTargetTran.Reset(T("Canvas/Target"));
    EXPECT_EQ(info.isNull(), c.type == GuideType::Null);
    info.Play();
    h.Frames(3);
    EXPECT_EQ(Shown(Hand()), c.hand);
    EXPECT_EQ(Shown(Arrow()), c.arrow);
    EXPECT_EQ(Guide::Instance()->IsLineGuide(), c.line);
    if (c.hand && !c.line) {
      // Target lies at canvas x 300 and is expected at world x 3, so 100 canvas units make one
      // world unit. Drag is left out because its hand is not tied to one spot.
      EXPECT_NEAR(WorldOf(Hand()).x, 3, 0.01);
    }
    if (c.arrow) {
      EXPECT_NEAR(WorldOf(Arrow()).y, 1, 0.01);
    }
    EXPECT_EQ(std::abs(T("Canvas/Target")->LocalEulerAngles().z) > 0.01f, c.wobble);
    h.Seconds(1);
  }
}

TEST_F(HintTest, HintsWithoutAGuideLogOnceAndPlayOn) {
  Load(false);
  GuideInfo info;
  info.guideType = GuideType::Click;
  info.clickTran.Reset(T("Canvas/Target"));
  info.Play();
  info.Play();
  EXPECT_EQ(h.Logs().Count("GuideInfo: no Guide in the scene"), 1);
  // A released hold wants a tap hint: one line however often it is let go.
  for (int i = 0; i < 2; ++i) {
    h.Press("Canvas/Tap");
    h.Seconds(0.2);
    h.Release();
    h.Frame();
  }
  EXPECT_EQ(h.Logs().Count("TouchBtn: no Guide in the scene"), 1);
  // Two holds of 0.2 s against a touchTime of 3 give about 0.13, while one alone gives 0.07.
  // Passing 0.1 shows that the value adds up over releases even without a guide.
  EXPECT_GT(h.Find("Canvas/Tap")->GetComponent<TouchBtn>()->Value(), 0.1f);
}

TEST_F(HintTest, TouchBtnFillsOverTwoHoldsWithOneTapHintBetween) {
  Load();
  auto* btn = h.Find("Canvas/Tap")->GetComponent<TouchBtn>();
  std::vector<float> values;
  btn->valueChangeEvent.AddListener([&](float v) { values.push_back(v); });
  h.Press("Canvas/Tap");
  h.Seconds(1.5);
  EXPECT_NEAR(btn->Value(), 0.5f, 0.02f);
  EXPECT_FALSE(Shown(Hand()));
  h.Release();
  h.Frame();
  // Let go before full: a tap hint at the button, the value kept.
  EXPECT_TRUE(Shown(Hand()));
  EXPECT_NEAR(WorldOf(Hand()).x, -3, 0.01);
  float kept = btn->Value();
  h.Seconds(1);
  EXPECT_EQ(btn->Value(), kept);
  // Pressing on the hint's spot ends it; the second hold goes on from the value reached.
  h.Press("Canvas/Tap");
  EXPECT_FALSE(Shown(Hand()));
  // The holds add up to 1.5 + 1.3 = 2.8 s of the 3 needed, about 0.93. The next 0.3 s takes them
  // to 3.1 s and past full.
  h.Seconds(1.3);
  EXPECT_LT(btn->Value(), 1.0f);
  h.Seconds(0.3);
  EXPECT_GE(btn->Value(), 1.0f);
  // The button is still held here, so an unchanged count means that a full button stops raising
  // valueChangeEvent.
  size_t calls = values.size();
  h.Seconds(0.5);
  EXPECT_EQ(values.size(), calls);
  h.Release();
  h.Frames(2);
  // Full: no hint at the release.
  EXPECT_FALSE(Shown(Hand()));
  EXPECT_EQ(h.Logs().Count("点上了"), 1);
}

TEST_F(HintTest, ReminderWobblesAfterFiveIdleSecondsAndAPressRestartsTheWait) {
  Load();
  Transform* t = T("Canvas/Wobbly");
  auto wobbling = [&] { return std::abs(t->LocalEulerAngles().z) > 0.01f; };
  // The checks sit on both sides of the five seconds: 4.8 s is too early and 5.1 s is past it.
  // After the tap, 4.5 s and 5.1 s do the same for the restarted wait.
  h.Seconds(4.8);
  EXPECT_FALSE(wobbling());
  h.Seconds(0.3);
  EXPECT_TRUE(wobbling());
  h.Seconds(2);
  h.Tap("Canvas/Wobbly");
  h.Seconds(4.5);
  EXPECT_FALSE(wobbling());
  h.Seconds(0.6);
  EXPECT_TRUE(wobbling());
}

TEST_F(HintTest, RippleOverlapsAboutSixRingsAndSlideKeepsItsFirstTarget) {
  Load();
  h.Seconds(4);
  int rings = h.Find("Canvas/Ripple")->GetTransform()->ChildCount();
  EXPECT_GE(rings, 5);
  EXPECT_LE(rings, 7);
  // The hand slides 2 world units in 1 s, jumps back and slides again, to where the point was.
  T("Canvas/SlideTo")->SetPosition({0, 0, 0});
  // This stops partway through a slide. A hand following the moved point would leave y = -3 on its
  // way to 0, so the height shows which target is in use, and x must lie between -5 and -3.
  h.Seconds(1.5);
  Vec3 p = WorldOf(h.Find("Canvas/SlideHand"));
  EXPECT_NEAR(p.y, -3, 0.01);
  EXPECT_GE(p.x, -5.01f);
  EXPECT_LE(p.x, -2.99f);
}
