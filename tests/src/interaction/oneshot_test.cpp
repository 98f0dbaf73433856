/*
 * Runs one-shot steps inside a UIInteractiveManager on simulated time and checks when the sequence
 * moves on and what is left on screen, in the log and among the sounds played. A test writes its
 * steps as JSON with Step; Load wraps them in StepScene's common scene, loads it and runs one
 * frame, so the first step has begun when Load returns. The test then advances time or moves the
 * pointer through h, or calls seq->PlayNext to cut a step short.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/steps/ClickOneTime.h"
#include "src/interaction/steps/DelayOneTime.h"
#include "src/interaction/steps/DragOneTime.h"
#include "src/interaction/steps/ItemRelay.h"
#include "src/interaction/steps/MoveOutScreen.h"
#include "src/interaction/steps/PathMove.h"
#include "src/interaction/steps/SendEventOneTime.h"
#include "src/interaction/steps/UIItemFade.h"
#include "src/interaction/steps/UIItemSound.h"
#include "src/interaction/steps/UIPosReset.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "tests/src/interaction/ToolkitScene.h"

namespace {

// A sequencer "Seq" whose steps are the given children, an item "Duck", a spot "Tub" 100 wide.
std::string StepScene(const std::string& steps, const std::string& seqFields = "") {
  // Steps land in Seq's children and need commas between them but none at the end; a non-empty
  // seqFields must start with a comma. Step ids must not repeat the ids here, so the tests count
  // from 30. Other does not play by itself, and its 100 s wait keeps it playing once something
  // starts it.
  return CanvasScene(R"(
    {"id": 10, "name": "Duck", "rect": {"position": [-300, 0], "size": [80, 80]}, "components": [{"Image": {}}]},
    {"id": 11, "name": "Tub", "rect": {"position": [300, 0], "size": [100, 100]}, "components": [{"Image": {}}]},
    {"id": 12, "name": "Other", "rect": {}, "components": [{"UIInteractiveManager": {"AutoPlayFirst": false, "ShakeWhenDisable2": false}}],
     "children": [{"id": 13, "name": "Wait", "rect": {}, "components": [{"DelayOneTime": {"delayTime": 100}}]}]},
    {"id": 20, "name": "Seq", "rect": {}, "components": [{"UIInteractiveManager": {"ShakeWhenDisable2": false)" +
                     seqFields + R"(}}], "children": [)" + steps + R"(]},
    {"id": 40, "name": "Boat", "rect": {"size": [80, 80]},
     "components": [{"Image": {}}, {"TweenPath": {"autoPlay": false, "relative": true, "duration": 1, "waypoints": [[0, 1, 0], [0, 0, 0]]}}]},)" +
                     GuideJson());
}

// The name comes from the id: step 30 is found at Canvas/Seq/S30.
std::string Step(int id, const std::string& type, const std::string& fields = "{}") {
  return R"({"id": )" + std::to_string(id) + R"(, "name": "S)" + std::to_string(id) + R"(", "rect": {}, "components": [{")" +
         type + R"(": )" + fields + "}]}";
}

class OneShotTest : public ::testing::Test {
 protected:
  void Load(const std::string& steps) {
    ASSERT_TRUE(h.LoadSceneText("Steps", StepScene(steps)));
    h.Frame();
    seq = h.Find("Canvas/Seq")->GetComponent<UIInteractiveManager>();
  }
  // Without a CanvasGroup nothing dims the object, so it counts as opaque.
  float Alpha(const char* path) {
    auto* g = h.Find(path)->GetComponent<CanvasGroup>();
    return g ? g->Alpha() : 1;
  }
  PlayHarness h;
  UIInteractiveManager* seq = nullptr;
};

}  // namespace

TEST_F(OneShotTest, SoundDelayAndFadeRunOnExactTimes) {
  Load(Step(30, "UIItemSound", R"({"soundName": "chuxian"})") + "," + Step(31, "DelayOneTime", R"({"delayTime": 1})") + "," +
       Step(32, "UIItemFade", R"({"InteractiveItem": {"ref": 10}})"));
  ASSERT_EQ(Played(), std::vector<std::string>{"chuxian"});
  EXPECT_EQ(seq->currentIndex, 1);
  h.Seconds(0.95);
  EXPECT_EQ(seq->currentIndex, 1);
  h.Seconds(0.1);
  EXPECT_EQ(seq->currentIndex, 2);
  EXPECT_GT(Alpha("Canvas/Duck"), 0.3f);
  // 1.13 s is still inside the fade and 1.23 s is past it, which puts its length between about
  // 0.13 and 0.23 s.
  h.Seconds(0.08);
  EXPECT_FALSE(seq->isFinish);
  h.Seconds(0.1);
  EXPECT_TRUE(seq->isFinish);
  EXPECT_EQ(Alpha("Canvas/Duck"), 0);
}

TEST_F(OneShotTest, StepsTurnedOffMidMoveEndOnceOrStopWhereTheyAre) {
  Load(Step(30, "UIItemFade", R"({"InteractiveItem": {"ref": 10}})") + "," +
       Step(31, "UIPosReset", R"({"InteractiveItem": {"ref": 10}})") + "," + Step(32, "DelayOneTime", R"({"delayTime": 5})"));
  h.Seconds(0.1);
  // The fade is cut short: alpha 0 at once, and its completion asks for no second step.
  seq->PlayNext();
  EXPECT_EQ(Alpha("Canvas/Duck"), 0);
  EXPECT_EQ(seq->currentIndex, 1);
  h.Seconds(0.1);
  seq->PlayNext();
  float x = WorldOf(h.Find("Canvas/Duck")).x;
  // 100 canvas units are 1 in the world: the Duck left -3 for 0 and was stopped in between.
  EXPECT_GT(x, -3);
  EXPECT_LT(x, 0);
  h.Seconds(0.5);
  EXPECT_EQ(WorldOf(h.Find("Canvas/Duck")).x, x);
  EXPECT_EQ(seq->currentIndex, 2);
}

TEST_F(OneShotTest, LateDelayedCallsAndPathEndsMoveTheSequenceOnce) {
  Load(Step(30, "DelayOneTime", R"({"delayTime": 1})") + "," + Step(31, "PathMove", R"({"InteractiveItem": {"ref": 40}})") +
       "," + Step(32, "DelayOneTime", R"({"delayTime": 5})") + "," + Step(33, "DelayOneTime", R"({"delayTime": 5})"));
  // Moved on from outside: the delay's own call comes later and is dropped. The path, built after
  // the step took its end event, ends the step twice (its end and its timer): one move on.
  seq->PlayNext();
  ASSERT_EQ(seq->currentIndex, 1);
  // If the late call or the path's second end counted too, the index would be 3.
  h.Seconds(1.5);
  EXPECT_EQ(seq->currentIndex, 2);
  EXPECT_TRUE(h.Logs().Contains("dopath finish"));
  // Step 32 began at about 1 s and waits 5 s, so only a stray call could move the index by 2.5 s.
  h.Seconds(1);
  EXPECT_EQ(seq->currentIndex, 2);
}

TEST_F(OneShotTest, RelayWithoutSequencesAndMissingObjectsLogAndMoveOn) {
  Load(Step(30, "ItemRelay") + "," + Step(31, "SendEventOneTime") + "," +
       Step(32, "ItemRelay", R"({"endItem": {"ref": 10}, "startItem": {"ref": 12}})") + "," +
       Step(33, "DelayOneTime", R"({"delayTime": 5})"));
  // One from each relay. The second has the Duck as endItem, which holds no sequencer, and still
  // starts Other; all three steps end within Load's one frame.
  EXPECT_EQ(h.Logs().Count("ItemRelay finish"), 2);
  EXPECT_TRUE(h.Logs().Contains("triggerGO is null"));
  EXPECT_TRUE(h.Logs().Contains("endItem don't have UIInteractiveManager"));
  EXPECT_TRUE(h.Find("Canvas/Other")->GetComponent<UIInteractiveManager>()->isPlaying());
  EXPECT_EQ(seq->currentIndex, 3);
}

TEST_F(OneShotTest, ClickHintRepeatsEveryFiveSecondsFromTheRelease) {
  Load(Step(30, "ClickOneTime", R"({"InteractiveItem": {"ref": 10}, "IsPointerDown": true, "oneTimeFinish": false,
       "clickEvent": {"TargetGO": {"ref": 12}, "MessageName": "Play"},
       "guideInfo": {"guideType": "Click", "clickTran": {"ref": 10}}})"));
  auto* hand = h.FindAny("Canvas/Guide/Hand");
  auto* other = h.Find("Canvas/Other")->GetComponent<UIInteractiveManager>();
  h.Press("Canvas/Duck");
  EXPECT_TRUE(other->isPlaying());
  // Back to idle, so that isPlaying at the end can only come from the tap.
  other->Finish();
  // Longer than the 5 s interval, yet no hint: the finger is still down, and the count starts at
  // the release.
  h.Seconds(6);
  EXPECT_FALSE(Shown(hand));
  h.Release();
  h.Seconds(4.9);
  EXPECT_FALSE(Shown(hand));
  h.Seconds(0.2);
  EXPECT_TRUE(Shown(hand));
  Guide::Instance()->End();
  // The hint came at 5 s and was ended at 5.1 s. Counted from either, the next is due at 10 or
  // 10.1 s; the checks are at 9.9 and 10.2 s.
  h.Seconds(4.8);
  EXPECT_FALSE(Shown(hand));
  h.Seconds(0.3);
  EXPECT_TRUE(Shown(hand));
  // Without oneTimeFinish the step stays and sends at every tap.
  h.Tap("Canvas/Duck");
  EXPECT_TRUE(other->isPlaying());
  EXPECT_EQ(seq->currentIndex, 0);
}

TEST_F(OneShotTest, DragOneTimeReachesItsSpotWithinTheTargetWidthInWorldUnits) {
  Load(Step(30, "DragOneTime", R"({"InteractiveItem": {"ref": 10}, "targetPosGO": {"ref": 11}})") + "," +
       Step(31, "DelayOneTime", R"({"delayTime": 5})"));
  auto* step = h.Find("Canvas/Seq/S30")->GetComponent<DragOneTime>();
  EXPECT_NEAR(step->targetDistance, 1.0f, 1e-5f);
  h.Seconds(0.6);
  h.Press("Canvas/Duck");
  // Tub is at x = 3 and the reach is its width, 100 canvas units or 1 in the world: 1.5 is too far
  // off, 2.5 is 0.5 away and inside.
  h.DragTo(ScreenOf({1.5f, 0, 0}), 10);
  EXPECT_EQ(seq->currentIndex, 0);
  h.DragTo(ScreenOf({2.5f, 0, 0}), 4);
  EXPECT_TRUE(h.Logs().Contains("InArea"));
  h.Release();
  h.Seconds(0.6);
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Duck")).x, 3, 0.01);
  EXPECT_EQ(seq->currentIndex, 1);
}

TEST_F(OneShotTest, DragOneTimeWithoutTargetLogsOnceWhileDragged) {
  Load(Step(30, "DragOneTime", R"({"InteractiveItem": {"ref": 10}})"));
  EXPECT_TRUE(h.Logs().Contains("trigger is null"));
  h.Seconds(0.6);
  h.Press("Canvas/Duck");
  // Every one of the 20 moves could log, so a count of 1 shows the message is not repeated.
  // Without a place to reach, the step does not end.
  h.DragTo(ScreenOf({0, 0, 0}), 20);
  h.Release();
  EXPECT_EQ(h.Logs().Count("DragOneTime: no targetPosGO"), 1);
  EXPECT_EQ(seq->currentIndex, 0);
}

TEST_F(OneShotTest, MoveOutScreenUpGoesDownTheScreenAndComesBackWhenNotOut) {
  Load(Step(30, "MoveOutScreen", R"({"InteractiveItem": {"ref": 10}, "direction": "Up", "isOut": false})") + "," +
       Step(31, "MoveOutScreen", R"({"InteractiveItem": {"ref": 10}, "direction": "Up"})"));
  // Put 1.5 screen widths (20.01 world units) below, coming back.
  EXPECT_LT(WorldOf(h.Find("Canvas/Duck")).y, -19);
  // Not there after 0.9 s but there within 0.15 s more: the way back takes about 1 s.
  EXPECT_FALSE(h.FramesUntil([&] { return seq->currentIndex == 1; }, 0.9));
  EXPECT_TRUE(h.FramesUntil([&] { return seq->currentIndex == 1; }, 0.15));
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Duck")).y, 0, 0.01);
  h.Seconds(1.05);
  EXPECT_NEAR(WorldOf(h.Find("Canvas/Duck")).y, -20.01f, 0.05);
  EXPECT_TRUE(seq->isFinish);
  std::vector<std::string> want{"daojuchuxian", "chuxian"};
  EXPECT_EQ(Played(), want);
}
