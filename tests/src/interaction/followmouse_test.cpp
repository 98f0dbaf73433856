/*
 * Drives one FollowMouse step with simulated finger moves and checks what it reports and when it
 * ends. The step is the first child of a UIInteractiveManager sequence and a 100 s delay is the
 * second, so currentIndex going from 0 to 1 shows that the step ended. Its messages go to a Tally
 * component, whose static maps the tests read after Load has built the scene and emptied them.
 * Canvas positions are a hundred times the world ones: the mud at 200 is pressed at x = 2.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/time/Clock.h"
#include "src/interaction/hands/FollowMouse.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "tests/src/interaction/ToolkitScene.h"

namespace {

// Counts the messages a step sends it, with the game time of the last.
class Tally : public Component {
 public:
  // Static, so the counts can be read without finding the component, but they also outlive a scene
  // and must be cleared between loads.
  static inline std::map<std::string, int> counts;
  static inline std::map<std::string, double> last;
  void Note(const char* what) {
    ++counts[what];
    last[what] = Clock::Time();
  }
  void Hit() { Note("hit"); }
  void Miss() { Note("miss"); }
  void Act() { Note("act"); }
  void Cancelled() { Note("cancel"); }
  void DragS() { Note("start"); }
  void DragE() { Note("end"); }
};

// The ref is the id of the Tally object in FollowScene, and the name must be one of the methods
// registered in Options.
std::string Msg(const char* name) { return std::string(R"({"TargetGO": {"ref": 5}, "MessageName": ")") + name + "\"}"; }

// The raw string is broken twice, to splice in the autoplay flag and the step's fields, and ends
// in a comma because the guide's objects follow in the same list. Mud has both a collider and a
// TriggerActivation; Rock has only the collider, which makes it the zone that cannot count as a
// hit.
std::string FollowScene(const std::string& fields, bool autoPlay) {
  return CanvasScene(R"(
    {"id": 5, "name": "Tally", "rect": {}, "components": [{"Tally": {}}]},
    {"id": 10, "name": "Sponge", "rect": {"position": [-300, -200], "size": [80, 80]}, "components": [{"Image": {}}]},
    {"id": 11, "name": "Mud", "rect": {"position": [200, 0], "size": [100, 100]},
     "components": [{"BoxCollider": {"size": [100, 100]}}, {"TriggerActivation": {}}]},
    {"id": 12, "name": "Tub", "rect": {"position": [300, 200], "size": [100, 100]}, "components": [{"Image": {}}]},
    {"id": 13, "name": "Plate", "rect": {"position": [-300, 200], "size": [100, 100]}, "components": [{"Image": {}}]},
    {"id": 14, "name": "Fx", "active": false, "rect": {}},
    {"id": 15, "name": "Rock", "rect": {"position": [-200, 0], "size": [100, 100]}, "components": [{"BoxCollider": {"size": [100, 100]}}]},
    {"id": 16, "name": "Shelf", "rect": {"position": [0, -300], "size": [80, 80]}, "components": [{"Image": {}}, {"PointerDown": {}}]},
    {"id": 20, "name": "Seq", "rect": {}, "components": [{"UIInteractiveManager": {"ShakeWhenDisable2": false, "AutoPlayFirst": )" + std::string(autoPlay ? "true" : "false") + R"(}}],
     "children": [
       {"id": 21, "name": "Follow", "rect": {}, "components": [{"FollowMouse": )" + fields + R"(}]},
       {"id": 22, "name": "Wait", "rect": {}, "components": [{"DelayOneTime": {"delayTime": 100}}]}]},)" +
                     GuideJson());
}

// Takes extra as bare JSON members without braces. The separating comma is added only when there
// are some, since JSON allows no trailing comma.
std::string Fields(const std::string& extra) {
  return R"({"InteractiveItem": {"ref": 10}, "InTriggerMessage": )" + Msg("Hit") + R"(, "OutTriggerMessage": )" + Msg("Miss") +
         R"(, "actionMessage": )" + Msg("Act") + R"(, "cancelMessage": )" + Msg("Cancelled") + R"(, "dragStartMsg": )" +
         Msg("DragS") + R"(, "dragEndMsg": )" + Msg("DragE") + (extra.empty() ? "" : ", " + extra) + "}";
}

class FollowMouseTest : public ::testing::Test {
 protected:
  static HarnessOptions Options() {
    // Options runs as the initializer of h, so Tally is registered before any scene that names it
    // is loaded. The guard keeps the later fixtures, and so the later tests, from registering it
    // again.
    if (TypeRegistry::Get().FirstTime("tests.interaction.tally"))
      TypeRegistry::Get()
          .ComponentType<Tally>("Tally")
          .Method("Hit", &Tally::Hit)
          .Method("Miss", &Tally::Miss)
          .Method("Act", &Tally::Act)
          .Method("Cancelled", &Tally::Cancelled)
          .Method("DragS", &Tally::DragS)
          .Method("DragE", &Tally::DragE);
    return {};
  }
  // Can be called again within a test: seq and step are fetched anew from the scene just loaded.
  // The counts are cleared after the first frame, so messages sent while the step starts up are
  // left out.
  void Load(const std::string& extra, bool autoPlay = true) {
    ASSERT_TRUE(h.LoadSceneText("Follow", FollowScene(Fields(extra), autoPlay)));
    h.Frame();
    seq = h.Find("Canvas/Seq")->GetComponent<UIInteractiveManager>();
    step = h.Find("Canvas/Seq/Follow")->GetComponent<FollowMouse>();
    Tally::counts.clear();
    Tally::last.clear();
  }
  static int StopsOfShua() {
    int n = 0;
    for (const AudioEvent* e : Audio::Silent()->EventsOf(AudioEvent::Kind::Stop)) n += e->group == "shua";
    return n;
  }
  // A message that was never sent reads as 0, because the map's operator[] inserts a zero.
  int N(const char* what) { return Tally::counts[what]; }
  // Rubs over the mud for the given seconds, 0.3 world units each way.
  void Rub(double seconds) {
    // Both ends lie inside the mud, which spans x 1.5 to 2.5, so the finger keeps moving without
    // leaving it. Sixty moves make a second: 0.85 gives 51.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) h.MoveTo(ScreenOf({i % 2 ? 2.15f : 1.85f, 0, 0}));
  }
  PlayHarness h{Options()};
  UIInteractiveManager* seq = nullptr;
  FollowMouse* step = nullptr;
};

}  // namespace

TEST_F(FollowMouseTest, FingerHeldStillChecksNothingAfterTheFirstMove) {
  Load(R"("isTriggerCheck": true, "NotCancel": true, "triggerSound": "shua")");
  h.Seconds(1);
  h.Press(ScreenOf({2, 0, 0}));
  EXPECT_EQ(N("hit"), 1);
  // Two seconds without a move must add neither a hit nor a miss, as contact is checked on
  // movement.
  h.Seconds(2);
  EXPECT_EQ(N("hit"), 1);
  EXPECT_EQ(N("miss"), 0);
  EXPECT_EQ(h.Logs().Count("Create Effect"), 1);
}

TEST_F(FollowMouseTest, RubbingSendsAtTheMessageRateAndEndsAtTheTenthContact) {
  Load(R"("isTriggerCheck": true, "NotCancel": true, "useTriggerValue": true, "triggerSound": "shua",
          "triggerEffectPrefab": {"ref": 14})");
  h.Seconds(1);
  h.Press(ScreenOf({1.85f, 0, 0}));
  double start = Clock::Time();
  Rub(0.85);
  // The first message comes with the press, so the tenth needs nine more gaps of 0.1 s, or 0.9 s;
  // 0.85 s of rubbing is too short for it.
  EXPECT_LT(N("hit"), 10);
  EXPECT_EQ(seq->currentIndex, 0);
  Rub(0.4);
  // The tenth message ends the step: no eleventh.
  EXPECT_EQ(N("hit"), 10);
  EXPECT_EQ(seq->currentIndex, 1);
  EXPECT_GE(Tally::last["hit"] - start, 0.9);
  EXPECT_NEAR(step->triggerValue, 1.0f, 1e-5f);
  // Effects and sounds at most every 0.5 s; each effect lives 5 s.
  int effects = h.Logs().Count("Create Effect");
  EXPECT_GE(effects, 2);
  EXPECT_LE(effects, 3);
  int shua = 0;
  for (auto& s : Played()) shua += s == "shua";
  EXPECT_EQ(shua, effects);
  // The sequence's own two children are the steps; the effects are created beside them and must be
  // gone once their life is over.
  EXPECT_EQ(h.Find("Canvas/Seq")->GetTransform()->ChildCount(), 2 + effects);
  h.Seconds(5.1);
  EXPECT_EQ(h.Find("Canvas/Seq")->GetTransform()->ChildCount(), 2);
  h.Release();
}

TEST_F(FollowMouseTest, ContactSoundStopsHalfASecondAfterLeavingTheZones) {
  Load(R"("isTriggerCheck": true, "NotCancel": true, "triggerSound": "shua", "triggerEffectCreateInterval": 0)");
  h.Seconds(1);
  h.Press(ScreenOf({1.85f, 0, 0}));
  Rub(0.2);
  // This point is over Rock, which has no TriggerActivation, so it counts as outside the zones.
  h.MoveTo(ScreenOf({-2, 0, 0}));
  EXPECT_GE(N("miss"), 1);
  EXPECT_FALSE(step->HasPendingCall("StopTriggerSoundInvoke") && StopsOfShua() > 0);
  h.Seconds(0.4);
  // 0.4 s after leaving is still within the half second; the next 0.2 s goes past it.
  EXPECT_EQ(StopsOfShua(), 0);
  h.Seconds(0.2);
  EXPECT_GE(StopsOfShua(), 1);
  h.Release();
}

TEST_F(FollowMouseTest, PlaceReachedSnapsThenWaitsBeforeTheStepEnds) {
  Load(R"("followStartType": "ClickStart", "targetPosGO": {"ref": 12}, "actionWaitTime": 1)");
  EXPECT_NEAR(step->targetDistance, 1.0f, 1e-5f);
  h.Press("Canvas/Sponge");
  // The tub is at (3, 2). Stopping at x = 1.5 leaves 1.5 units, more than the target distance of
  // 1; the next drag to 2.2 leaves 0.8 and sets off the action.
  h.DragTo(ScreenOf({1.5f, 2, 0}), 10);
  EXPECT_EQ(N("act"), 0);
  h.DragTo(ScreenOf({2.2f, 2, 0}), 3);
  EXPECT_EQ(N("act"), 1);
  EXPECT_TRUE(step->InAction());
  h.Seconds(0.5);
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Sponge")).x, 3, 0.01);
  h.Seconds(0.9);
  // 1.4 s have passed since the action, longer than actionWaitTime alone, because the wait starts
  // only after the snap. The end falls between 1.4 and 1.6 s.
  EXPECT_EQ(seq->currentIndex, 0);
  h.Seconds(0.2);
  EXPECT_EQ(seq->currentIndex, 1);
  h.Release();
}

TEST_F(FollowMouseTest, SeveralPlacesSnapToTheOneNear) {
  Load(R"("followStartType": "ClickStart", "targetPosGOArray": [{"ref": 12}, {"ref": 13}])");
  h.Press("Canvas/Sponge");
  // About 0.28 units from the plate at (-3, 2) and far from the tub. The step stores the place it
  // chose in targetPosGO.
  h.DragTo(ScreenOf({-2.8f, 1.8f, 0}), 10);
  h.Seconds(0.6);
  EXPECT_EQ(step->targetPosGO.Get(), h.Find("Canvas/Plate"));
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Sponge")).y, 2, 0.01);
  h.Release();
}

TEST_F(FollowMouseTest, LettingGoByStartTypeAndNotCancel) {
  struct Case {
    const char* fields;
    int ends, cancels;
    bool enabled, following;
  };
  // The end messages add up: a press start sends one on the lift and a cancel sends one more,
  // giving 2, 1, 1 and 0. Only an automatic start with NotCancel goes on following after the lift.
  const Case cases[] = {
      {R"("followStartType": "ClickStart")", 2, 1, false, false},
      {R"("followStartType": "ClickStart", "NotCancel": true)", 1, 0, true, false},
      {R"("followStartType": "AutoStart")", 1, 1, false, false},
      {R"("followStartType": "AutoStart", "NotCancel": true)", 0, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // An automatic start follows the finger already down on what began it (a tool pulled out of a
    // shelf); a press start waits for one.
    Load(c.fields, false);
    bool autoStart = std::string(c.fields).find("AutoStart") != std::string::npos;
    if (autoStart) h.Press("Canvas/Shelf");
    seq->Play();
    if (!autoStart) h.Press("Canvas/Sponge");
    h.DragTo(ScreenOf({0, -1, 0}), 5);
    EXPECT_TRUE(step->IsDraging());
    EXPECT_NEAR(WorldOf(h.Find("Canvas/Sponge")).y, -1, 0.01);
    // Cleared just before the lift, so that only what the release itself sends is counted.
    Tally::counts.clear();
    h.Release();
    h.Frame();
    EXPECT_EQ(N("end"), c.ends);
    EXPECT_EQ(N("cancel"), c.cancels);
    EXPECT_EQ(step->Enabled(), c.enabled);
    EXPECT_EQ(step->IsDraging(), c.following);
    EXPECT_EQ(seq->currentIndex, 0);
  }
}

TEST_F(FollowMouseTest, ListedZoneWithoutTriggerAreaIsSkippedWithOneLine) {
  Load(R"("isTriggerCheck": true, "NotCancel": true, "targetTriggers": [{"ref": 15}, {"ref": 11}])");
  h.Seconds(1);
  h.Press(ScreenOf({-1.85f, 0, 0}));
  // Thirty moves over Rock send many misses but log the missing TriggerActivation once. The rub
  // that follows shows that the skipped zone does not keep the next one in the list from being
  // checked.
  for (int i = 0; i < 30; ++i) h.MoveTo(ScreenOf({i % 2 ? -2.15f : -1.85f, 0, 0}));
  EXPECT_EQ(N("hit"), 0);
  EXPECT_GE(N("miss"), 10);
  EXPECT_EQ(h.Logs().Count("FollowMouse: zone Rock has no TriggerActivation"), 1);
  Rub(0.5);
  EXPECT_GE(N("hit"), 3);
  h.Release();
}
