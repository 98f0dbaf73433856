/*
 * Checks decorations that move, fade or swap pictures over game time, against values worked out by
 * hand. A test writes a scene as JSON, loads it through CoreScene into the harness, steps whole
 * frames to a chosen time and reads scale, position, alpha or active state. Since a step can stop
 * slightly past the time asked for, tolerances leave room for about a frame of motion, and changes
 * of state are sampled a little before and after they are due.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/presentation/decor/Cloud2DMoveAnim.h"
#include "src/core/presentation/decor/EyeWinkAnim.h"
#include "src/core/presentation/decor/Scale_Enemy.h"
#include "src/core/presentation/decor/TriangleWave.h"
#include "src/core/presentation/decor/pingpang.h"
#include "src/core/presentation/decor/xiangfakuangRand.h"
#include "tests/src/core/CoreScene.h"

namespace {

// gtest builds a new fixture for each test, so the harness member starts afresh and To can count
// from time zero.
class DecorationsTest : public ::testing::Test {
 protected:
  void Load(const std::string& canvasChildren, const std::string& roots = "") {
    ASSERT_TRUE(h.LoadSceneText("S", CoreScene(canvasChildren, roots))) << h.Logs().Dump();
    // Looks at errors alone: a component may log a lesser message during the load without failing
    // the test.
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
  SceneObject* At(const std::string& path) { return h.FindAny("Canvas/" + path); }
  Transform* T(const std::string& path) { return At(path)->GetTransform(); }
  // The object must exist and carry a CanvasGroup, as both pointers are used unchecked.
  float Alpha(const std::string& path) { return At(path)->GetComponent<CanvasGroup>()->Alpha(); }
  // Steps whole frames to game time t (from the run's start).
  void To(double t) { StepTo(h, 0, t); }
  PlayHarness h{CoreAssets()};
};

}  // namespace

// The wave climbs from 0 to length in length seconds and falls back in as many, so its period is
// twice the length. For t = 3.5 and length 1, 3.5 less one period of 2 is 1.5, which is 0.5 past
// the peak: value 0.5. A zero or negative length has no period and must give 0.
TEST(TriangleWaveTest, RisesFallsAndIsFlatWithoutALength) {
  const struct {
    double t, length;
    float value;
  } cases[] = {{0, 1, 0}, {0.25, 1, 0.25f}, {1, 1, 1}, {1.5, 1, 0.5f}, {2, 1, 0}, {3.5, 1, 0.5f},
               {0.3, 0.1, 0.1f}, {5, 0, 0}, {5, -1, 0}, {0, 0, 0}};
  for (auto& c : cases) EXPECT_NEAR(TriangleWave(c.t, c.length), c.value, 1e-6f) << c.t << " " << c.length;
}

TEST_F(DecorationsTest, SquashOverGameTime) {
  // The fields text is pasted between the braces of the component, so it holds JSON pairs without
  // braces of their own.
  struct Case {
    const char* fields;
    double t;
    Vec3 scale;
  };
  // speed 10: T equals game time. index 1 oscillates with period 2 num; others settle at 1 - num.
  const Case cases[] = {
      {R"("speed": 10, "num": 0.2, "index": 1, "isScaley": true)", 0.1, {1, 0.9f, 1}},
      {R"("speed": 10, "num": 0.2, "index": 1, "isScaley": true)", 0.2, {1, 0.8f, 1}},
      {R"("speed": 10, "num": 0.2, "index": 1, "isScaley": true)", 0.4, {1, 1, 1}},
      {R"("speed": 10, "num": 0.2, "isScaley": true)", 0.1, {1, 1, 1}},
      {R"("speed": 10, "num": 0.2, "isScaley": true)", 0.15, {1, 0.9f, 1}},
      {R"("speed": 10, "num": 0.2, "isScaley": true)", 0.5, {1, 0.8f, 1}},
      {R"("speed": 10, "num": 0.2, "isScaley": true)", 1.7, {1, 0.8f, 1}},
      {R"("speed": 10, "num": 0.2, "isScaley": true, "isScalex": true)", 0.5, {0.8f, 1, 1}},
      {R"("isScaley": true)", 0.5, {1, 1, 1}},  // the defaults stay finite
      {R"("index": 1, "isScalex": true)", 0.5, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fields) + " at " + std::to_string(c.t));
    // Times are counted from zero, so each case runs in a harness of its own.
    PlayHarness run(CoreAssets());
    ASSERT_TRUE(run.LoadSceneText("S", CoreScene(std::string(R"({"name": "E", "rect": {}, "components": [{"Scale_Enemy": {)") +
                                                 c.fields + "}}]}")));
    StepTo(run, 0, c.t);
    const Vec3 s = run.FindAny("Canvas/E")->GetTransform()->LocalScale();
    // Catches a division by zero in the component as such, before the comparisons below report it
    // as a plain mismatch.
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    EXPECT_NEAR(s.x, c.scale.x, 0.02f);
    EXPECT_NEAR(s.y, c.scale.y, 0.02f);
    EXPECT_EQ(s.z, 1);
  }
}

TEST_F(DecorationsTest, SwaysOverGameTimeFirstFlagWins) {
  // Several objects set more than one flag to prove the order: isScale1 beats isRot and isScale,
  // isRot beats isScale, and isScale beats isWS. Losing flags must leave no trace, which is why
  // the untouched axis is compared exactly.
  Load(R"({"name": "S1", "rect": {}, "components": [{"pingpang": {"isScale1": true, "isRot": true, "isScale": true}}]},
          {"name": "Rot", "rect": {}, "components": [{"pingpang": {"isRot": true, "isScale": true}}]},
          {"name": "Sx", "rect": {}, "components": [{"pingpang": {"isScale": true, "isWS": true}}]},
          {"name": "Bob", "rect": {"position": [100, 40]}, "components": [{"pingpang": {"isWS": true, "index": 1, "speed": 0.5}}]},
          {"name": "Float", "rect": {"position": [100, 40]}, "components": [{"pingpang": {"isWS": true}}]},
          {"name": "Still", "rect": {"position": [100, 40]}, "components": [{"pingpang": {"isWS": true, "index": 1}}]},
          {"name": "Rock", "rect": {}, "components": [{"pingpang": {}}]})");
  // Hand-worked values. At t = 0.75, tri(0.075, 0.1) is still rising at 0.075, while tri(0.75,
  // 0.5) is 0.25 past its peak and so back at 0.25.
  const struct {
    double t;
    float s, p, q;  // tri(0.1 t, 0.1), tri(t, 0.5), tri(t, 0.5) for Bob
  } rows[] = {{0.25, 0.025f, 0.25f, 0.25f}, {0.5, 0.05f, 0.5f, 0.5f}, {0.75, 0.075f, 0.25f, 0.25f}, {1.5, 0.05f, 0.5f, 0.5f}};
  int frames = 0;
  for (auto& r : rows) {
    SCOPED_TRACE(r.t);
    To(r.t);
    // The frame may end just past r.t. Checks against the real clock can thus be tight, while
    // those against the row need slack: at 60 frames a second Bob moves up to 50 / 60 = 0.83 units
    // a frame, within the 1.0 allowed.
    const double t = Clock::Time();
    frames = static_cast<int>(Clock::FrameCount());
    EXPECT_NEAR(T("S1")->LocalScale().y, 1 - TriangleWave(0.1 * t, 0.1), 1e-5f);
    EXPECT_EQ(T("S1")->LocalScale().x, 1);
    EXPECT_NEAR(T("Sx")->LocalScale().x, 1 - r.s, 0.005f);
    EXPECT_EQ(T("Sx")->LocalScale().y, 1);
    EXPECT_NEAR(T("Bob")->AsRect()->AnchoredPosition().y, 40 + 50 * TriangleWave(t, 0.5), 1e-3f);
    EXPECT_NEAR(T("Bob")->AsRect()->AnchoredPosition().y, 40 + 50 * r.q, 1.0f);
    // Float moves in world units from its stored start, by at most 0.5, whereas Bob moves in
    // anchored canvas units, by up to 25.
    EXPECT_NEAR(T("Float")->Position().y, At("Float")->GetComponent<pingpang>()->startPosition.y + 0.5f * TriangleWave(t, 0.5), 1e-5f);
    EXPECT_EQ(T("Still")->AsRect()->AnchoredPosition(), Vec2(100, 40));
    const Quat rock = T("Rock")->LocalRotation();
    // The rotation is the quaternion (0, 0, k, 1) brought to unit length, with k = 0.3 times the
    // wave. At the peak k is 0.15, so z is 0.15 / sqrt(1.0225), about 0.148.
    EXPECT_NEAR(rock.z, 0.3f * TriangleWave(t, 0.5) / std::sqrt(1 + std::pow(0.3f * TriangleWave(t, 0.5), 2)), 1e-4f);
  }
  // Five degrees a frame, not a second.
  EXPECT_NEAR(T("Rot")->LocalScale().x, 1, 1e-6f);
  // The limit just above 5 degrees allows the turn to be one frame ahead of or behind the frame
  // count.
  EXPECT_LT(Quat::Angle(T("Rot")->LocalRotation(), Quat::Euler(0, 0, 5.0f * static_cast<float>(frames))), 5.01f);
}

TEST_F(DecorationsTest, FlipBookShowsTheSecondEntryFirstThenRunsInOrder) {
  // Book turns a page each 0.5 s. One has a single page, which must stay visible, and None has no
  // pages and must simply run without trouble.
  Load(R"({"name": "Book", "rect": {}, "components": [{"LoopDisplayItem": {"time": 0.5}}],
          "children": [{"name": "P0", "rect": {}}, {"name": "P1", "rect": {}}, {"name": "P2", "rect": {}}]},
          {"name": "One", "rect": {}, "components": [{"LoopDisplayItem": {}}], "children": [{"name": "Only", "rect": {}}]},
          {"name": "None", "rect": {}, "components": [{"LoopDisplayItem": {}}]})");
  // The scene text gives the pages no CanvasGroup, so reading their alpha relies on the component
  // having added one by the first frame.
  auto shown = [&] {
    std::string out;
    for (const char* n : {"Book/P0", "Book/P1", "Book/P2"}) out += Alpha(n) > 0.99f ? '1' : '0';
    return out;
  };
  h.Frame();
  EXPECT_EQ(shown(), "010");
  EXPECT_EQ(Alpha("One/Only"), 1);
  const double t0 = Clock::Time();
  // Samples lie 0.05 s either side of the first turn and 0.05 s after the later ones. The order is
  // P1, P2, P0, then P1 again.
  StepTo(h, t0, 0.45);
  EXPECT_EQ(shown(), "010");
  StepTo(h, t0, 0.55);
  EXPECT_EQ(shown(), "001");
  StepTo(h, t0, 1.05);
  EXPECT_EQ(shown(), "100");
  StepTo(h, t0, 1.55);
  EXPECT_EQ(shown(), "010");
  EXPECT_EQ(Alpha("One/Only"), 1);
}

TEST_F(DecorationsTest, CloudsFirstCrossingTakesItsShareThenFullCrossings) {
  // The 1334-wide canvas spans world x -6.67 to 6.67; a 100-wide cloud resets 1 unit beyond.
  Load(R"({"name": "Cloud", "rect": {"size": [100, 50], "position": [0, 200]},
           "components": [{"Cloud2DMoveAnim": {"durationMin": 10, "durationMax": 10}}]},
          {"name": "Back", "rect": {"size": [100, 50], "position": [300, 100]},
           "components": [{"Cloud2DMoveAnim": {"durationMin": 4, "durationMax": 4, "Left2Right": false}}]})");
  h.Frame();
  auto* cloud = At("Cloud")->GetComponent<Cloud2DMoveAnim>();
  // 100 canvas units make one world unit, so half the canvas is 6.67 and the reset points lie at
  // -7.67 and 7.67.
  EXPECT_NEAR(cloud->leftPos.x, -6.67f - 1, 0.01f);
  EXPECT_NEAR(cloud->rightPos.x, 6.67f + 1, 0.01f);
  // From the middle, half the way: 5 s at an even pace.
  const double t0 = Clock::Time();
  StepTo(h, t0, 2.5);
  // Half of the 5 s first run covers half of 7.67, about 3.84. Such a value also rules out easing
  // in at the start.
  EXPECT_NEAR(T("Cloud")->Position().x, 7.67f / 2, 0.05f);
  StepTo(h, t0, 4.9);
  EXPECT_NEAR(T("Cloud")->Position().x, 7.67f * 4.9f / 5, 0.05f);
  StepTo(h, t0, 5.05);
  // Just past 5 s the cloud has jumped to the left reset point and gone about 0.08 units from it,
  // to roughly -7.59.
  EXPECT_LT(T("Cloud")->Position().x, -7.5f);
  // Then a full crossing of 10 s.
  StepTo(h, t0, 10.05);
  // 5.05 s into a 10 s crossing of 15.34 units puts the cloud slightly right of the middle, at
  // about 0.08.
  EXPECT_NEAR(T("Cloud")->Position().x, 0, 0.2f);
  EXPECT_LT(T("Back")->Position().x, 6.67f);
  // Play during a crossing: one crossing runs on, from where it is.
  const float x = T("Cloud")->Position().x;
  cloud->Play();
  cloud->Play();
  h.Frame();
  // One frame at 15.34 units in 10 s is about 0.026. Moving right by less than 0.1 shows that Play
  // neither sent the cloud back to the left edge nor made it leap.
  EXPECT_GT(T("Cloud")->Position().x, x);
  EXPECT_LT(T("Cloud")->Position().x, x + 0.1f);
}

TEST_F(DecorationsTest, ThoughtBubbleDrawsAndCrossFadesAndRefusesEmptyGroups) {
  // The first child is the bubble and the later ones are groups of pictures, counted by index.
  // Think has its two groups, Bad asks for three but has a single empty one, and Zero has no
  // children at all.
  Load(R"({"name": "Think", "rect": {}, "components": [{"xiangfakuangRand": {"index": 2, "time": 1}}], "children": [
            {"name": "Bubble", "rect": {}, "components": [{"CanvasGroup": {"alpha": 0}}]},
            {"name": "G1", "rect": {}, "children": [{"name": "A", "rect": {}, "components": [{"CanvasGroup": {"alpha": 0}}]}]},
            {"name": "G2", "rect": {}, "children": [{"name": "B", "rect": {}, "components": [{"CanvasGroup": {"alpha": 0}}]},
                                                   {"name": "C", "rect": {}, "components": [{"CanvasGroup": {"alpha": 0}}]}]}]},
          {"name": "Bad", "rect": {}, "components": [{"xiangfakuangRand": {"index": 3, "time": 1}}], "children": [
            {"name": "Bubble", "rect": {}, "components": [{"CanvasGroup": {}}]},
            {"name": "G1", "rect": {}}]},
          {"name": "Zero", "rect": {}, "components": [{"xiangfakuangRand": {"time": 1}}]})");
  auto* think = At("Think")->GetComponent<xiangfakuangRand>();
  std::string drawn;
  for (int cycle = 0; cycle < 12; ++cycle) {
    const double t0 = Clock::Time();
    // Read before the frame that may draw again, since newgo and oldgo are compared across that
    // draw.
    SceneObject* before = think->oldgo.Get();
    h.Frame();
    // By 0.55 s the cross-fade must be over, so exactly one picture is fully visible.
    StepTo(h, t0, 0.55);
    SceneObject* now = think->newgo.Get();
    ASSERT_NE(now, nullptr);
    int visible = 0;
    for (const char* n : {"Think/G1/A", "Think/G2/B", "Think/G2/C"}) visible += Alpha(n) > 0.99f ? 1 : 0;
    EXPECT_EQ(visible, 1);
    EXPECT_GT(now->GetComponent<CanvasGroup>()->Alpha(), 0.99f);
    // There may be no earlier picture, and the same one may be drawn twice running. In that second
    // case it stays visible, so the faded-out check would be wrong.
    if (before && before != now) {
      EXPECT_LT(before->GetComponent<CanvasGroup>()->Alpha(), 0.01f);
    }
    drawn += now->Name();
    StepTo(h, t0, 1.0);
  }
  EXPECT_NE(drawn.find('A'), std::string::npos);
  EXPECT_GT(Alpha("Think/Bubble"), 0.99f);
  EXPECT_EQ(h.Logs().Count("xiangfakuangRand:"), 2);  // once for each bad bubble, however long it runs
  // The two messages counted above are logged below error level.
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

TEST_F(DecorationsTest, BlinksAndBreaths) {
  Load(R"({"name": "Eye", "rect": {}, "components": [{"ZhaYan": {"m_trans": {"ref": 11}, "time": 1}}],
           "children": [{"id": 11, "name": "Closed", "rect": {}}]},
          {"name": "Lid", "rect": {}, "components": [{"Image": {}}, {"EyeWinkAnim": {}}]},
          {"name": "Bear", "rect": {"size": [100, 200], "position": [0, -100]},
           "components": [{"CharacterSampleAnim_idle": {"timeMin": 1, "timeMax": 1, "sizeMax": 1.1, "sizeMin": 0.9}}]})");
  // No frame has run since the load, so the fill settings checked below do not come from the
  // running animation.
  At("Lid")->GetComponent<EyeWinkAnim>()->EditorInit();
  auto* lid = At("Lid")->GetComponent<Image>();
  lid->GetObject()->GetComponent<EyeWinkAnim>()->eyelid.Reset(lid);
  EXPECT_EQ(lid->type, ImageType::Filled);
  EXPECT_EQ(lid->fillMethod, FillMethod::Vertical);
  EXPECT_EQ(lid->fillOrigin, 1);
  EXPECT_EQ(lid->FillAmount(), 0);
  h.Frame();
  EXPECT_TRUE(At("Eye/Closed")->ActiveSelf());
  // Closed shows at the start and is off by 0.15 s. With a time of 1 it is back at 1.05 s and off
  // again by 1.2 s, so a blink is short compared with the pause.
  StepTo(h, 0, 0.15);
  EXPECT_FALSE(At("Eye/Closed")->ActiveSelf());
  EXPECT_EQ(T("Eye/Closed")->LocalScale(), Vec3(1, 1, 1));
  // The bear has grown by half its height times 0.1 above its anchor after 1 s, then shrinks.
  StepTo(h, 0, 1.0);
  EXPECT_NEAR(T("Bear")->LocalScale().x, 1.1f, 0.01f);
  // 200 high and 1.1 times the size adds 20, half of it upwards: -100 + 10 = -90. At 0.9 the same
  // sum gives -110, so the feet stay in place.
  EXPECT_NEAR(T("Bear")->AsRect()->AnchoredPosition().y, -100 + 10, 1);
  StepTo(h, 0, 1.05);
  EXPECT_TRUE(At("Eye/Closed")->ActiveSelf());
  StepTo(h, 0, 1.2);
  EXPECT_FALSE(At("Eye/Closed")->ActiveSelf());
  StepTo(h, 0, 2.0);
  EXPECT_NEAR(T("Bear")->LocalScale().x, 0.9f, 0.01f);
  EXPECT_NEAR(T("Bear")->AsRect()->AnchoredPosition().y, -100 - 10, 1);
}

TEST_F(DecorationsTest, ParadeWalksEvenlySpaced) {
  // From and To lie at world x -5 and 5. A walk takes 2 s and is shared by two items, hence one
  // second between them.
  Load(R"({"id": 10, "name": "From", "rect": {"position": [-500, 0]}}, {"id": 11, "name": "To", "rect": {"position": [500, 0]}},
          {"name": "Parade", "rect": {}, "components": [{"AnimBG": {"items": [{"ref": 12}, {"ref": 13}], "startPos": {"ref": 10},
            "endPos": {"ref": 11}, "moveTime": 2}}],
           "children": [{"id": 12, "name": "Duck", "rect": {}}, {"id": 13, "name": "Ball", "rect": {}}]})");
  h.Frame();
  StepTo(h, 0, 1.5);
  // The duck is three quarters along, the ball (one second behind) a quarter.
  EXPECT_NEAR(T("Parade/Duck")->Position().x, 2.5f, 0.1f);
  EXPECT_NEAR(T("Parade/Ball")->Position().x, -2.5f, 0.1f);
  StepTo(h, 0, 2.6);
  // The duck started over after 2 s, so at 2.6 s it is 0.6 s into its second walk: -5 + 3 = -2.
  EXPECT_NEAR(T("Parade/Duck")->Position().x, -5 + 10 * 0.6f / 2, 0.15f);
}

TEST_F(DecorationsTest, DropsFallFadeAndReturn) {
  Load(R"({"name": "Drops", "rect": {}, "components": [{"ShuiZhuMove": {"time": 1}}],
           "children": [{"name": "D0", "rect": {"position": [0, 50]}, "components": [{"CanvasGroup": {}}]},
                        {"name": "D1", "rect": {"position": [40, 80]}, "components": [{"CanvasGroup": {}}]}]},
          {"name": "Stream", "rect": {}, "components": [{"LinYuShuiZhuAnim": {"moveItem": {"ref": 20}}}],
           "children": [{"id": 20, "name": "Water", "rect": {"position": [30, 30]}, "children": [{"name": "W0", "rect": {}}, {"name": "W1", "rect": {}}]}]})");
  h.Frame();
  StepTo(h, 0, 1.05);
  // Each drop falls 100 units from its own start: 50 to -50 for D0 and 80 to -20 for D1.
  EXPECT_NEAR(T("Drops/D0")->LocalPosition().y, -50, 1);
  EXPECT_NEAR(T("Drops/D1")->LocalPosition().y, -20, 1);
  StepTo(h, 0, 1.6);
  EXPECT_NEAR(T("Drops/D0")->LocalPosition().y, 50, 1);
  // The return must not carry the drop above its start, so this side has almost no slack.
  EXPECT_LT(T("Drops/D0")->LocalPosition().y, 50.01f);
  StepTo(h, 0, 1.8);
  // The next cycle: falling again, shown at 0.7.
  EXPECT_LT(T("Drops/D0")->LocalPosition().y, 50);
  EXPECT_NEAR(Alpha("Drops/D0"), 0.7f, 1e-5f);
  // One stream picture of two shows, at rest.
  EXPECT_NE(At("Stream/Water/W0")->ActiveSelf(), At("Stream/Water/W1")->ActiveSelf());
}

TEST_F(DecorationsTest, ClickSquashSoundsOk) {
  Load(R"({"name": "Btn", "rect": {"size": [100, 100]}, "components": [{"Image": {}}, {"Button": {}}, {"Click_Animi": {}}]})");
  h.Frame();
  // Clears after the first frame so that the list holds the sounds of the tap alone.
  Audio::Silent()->ClearEvents();
  h.Tap("Canvas/Btn");
  EXPECT_EQ(Played(), std::vector<std::string>{"ok"});
  const double t0 = Clock::Time();
  StepTo(h, t0, 0.3);
  EXPECT_NEAR(T("Btn")->LocalScale().y, 0.9f, 0.03f);
  StepTo(h, t0, 1.0);
  // An exact comparison: the squash has to end on 1 itself, not merely close to it.
  EXPECT_EQ(T("Btn")->LocalScale(), Vec3(1, 1, 1));
}
