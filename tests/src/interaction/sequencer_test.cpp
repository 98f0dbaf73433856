/*
 * Checks how a UIInteractiveManager runs the steps on and below its object: one at a time, in
 * hierarchy order, until it finishes. Load wraps the given manager fields and steps in a small
 * scene and returns the manager after one frame. Test steps write what happens to them into a
 * shared Journal, which is compared as a list, while sounds are read through Played and messages
 * through the harness logs. The Journal and the type registry are shared between tests, so Options
 * clears the one and guards the other before the harness is built.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/ui/CanvasGroup.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "tests/src/interaction/InteractionScene.h"
#include "tests/src/interaction/RoadTypes.h"

namespace {

// A step whose turning off fails while `fail` is set.
class FailingStep : public UIInteractiveItem {
 public:
  bool fail = false;
  void SetEnable(bool value) override {
    // The throw comes before the base call, so a failed turning off leaves the base's own state as
    // it was. Turning on is not affected.
    if (!value && fail) throw std::runtime_error("cannot stop");
    UIInteractiveItem::SetEnable(value);
  }
};

class SequencerTest : public ::testing::Test {
 protected:
  static HarnessOptions Options() {
    RegisterRoadTypes();
    // Each test builds a new fixture, so the key lets only the first of them register the type.
    if (TypeRegistry::Get().FirstTime("tests.interaction.sequencer"))
      TypeRegistry::Get().ComponentType<FailingStep, UIInteractiveItem>("FailingStep");
    Journal().clear();
    return {};
  }
  UIInteractiveManager* Load(const std::string& managerFields, const std::string& steps) {
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return a pointer.
    EXPECT_TRUE(h.LoadSceneText("Seq", CanvasScene(R"(
      {"id": 10, "name": "Panel", "rect": {"size": [300, 200]}, "children": [
        {"id": 11, "name": "Steps", "rect": {"size": [200, 200]},
         "components": [{"Image": {}}, {"UIInteractiveManager": {)" + managerFields + R"(}}],
         "children": [)" + steps + R"(]},
        {"id": 12, "name": "Mark", "rect": {}}]})")));
    h.Frame();
    return h.Find("Canvas/Panel/Steps")->GetComponent<UIInteractiveManager>();
  }

  // Options is evaluated to build the harness, so the step types are registered before a test
  // loads a scene that names them.
  PlayHarness h{Options()};
};

// Steps that hand on as soon as they are played, so the whole row runs through inside one Play.
const char* kThreeInstant = R"(
  {"id": 21, "name": "S1", "components": [{"WaitStep": {}}]},
  {"id": 22, "name": "S2", "components": [{"WaitStep": {}}]},
  {"id": 23, "name": "S3", "components": [{"WaitStep": {}}]})";

// Steps that stay on until something moves the manager on, which lets a test look at each state in
// between.
const char* kTwoArms = R"(
  {"id": 21, "name": "A", "components": [{"ArmStep": {}}]},
  {"id": 22, "name": "B", "components": [{"ArmStep": {}}]})";

}  // namespace

TEST_F(SequencerTest, StepsThatMoveOnAtOnceFinishWithinPlay) {
  UIInteractiveManager* m = Load("", kThreeInstant);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"S1 Play", "S2 Play", "S3 Play"}));
  EXPECT_TRUE(m->isFinish);
  // A finished manager's index is one past the last step: three steps, index 3.
  EXPECT_EQ(m->currentIndex, 3);
  EXPECT_FALSE(m->isPlaying());
  for (auto& item : m->items) EXPECT_FALSE(item->Enabled());
}

TEST_F(SequencerTest, PlayNextFromIdlePlayAgainAndIsPlaying) {
  UIInteractiveManager* m = Load(R"("AutoPlayFirst": false)", kTwoArms);
  ASSERT_EQ(m->items.size(), 2u);
  EXPECT_FALSE(m->isPlaying());
  // From idle nothing is turned off first.
  m->PlayNext();
  EXPECT_EQ(Journal(), std::vector<std::string>{"A Play"});
  EXPECT_TRUE(m->isPlaying());
  m->PlayNext();
  m->PlayNext();
  // A step is turned off before the next is played. Another PlayNext from the last step turns that
  // one off and finishes.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A Play", "A Off", "B Play", "B Off"}));
  EXPECT_TRUE(m->isFinish);
  EXPECT_FALSE(m->isPlaying());
  m->Finish();  // a second finish does nothing
  // Played again: every step off, unfinished, from the first step.
  Journal().clear();
  m->Play();
  EXPECT_FALSE(m->isFinish);
  EXPECT_EQ(m->currentIndex, 0);
  // Both steps were already off, so turning them off again writes no Off line and the first Play
  // stands alone.
  EXPECT_EQ(Journal(), std::vector<std::string>{"A Play"});
}

TEST_F(SequencerTest, IdleTapsShakeWithTheErrorSound) {
  UIInteractiveManager* m = Load(R"("AutoPlayFirst": false)", kTwoArms);
  ASSERT_TRUE(h.Tap("Canvas/Panel/Steps"));
  EXPECT_EQ(Played(), (std::vector<std::string>{"click_btn", "错误音"}));
  h.Seconds(0.2);
  // Read in the middle of the shake, where the tilt must not be zero. Stop then has to set it back
  // to exactly 0.
  EXPECT_NE(m->GetTransform()->LocalEulerAngles().z, 0);
  m->Stop();
  EXPECT_EQ(m->GetTransform()->LocalEulerAngles().z, 0);
  // While playing a tap only clicks.
  m->Play();
  // Played would otherwise still list the sounds of the first tap.
  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Tap("Canvas/Panel/Steps"));
  EXPECT_EQ(Played(), std::vector<std::string>{"click_btn"});
}

TEST_F(SequencerTest, WithoutAutoPlayOrShakeTheGroupLetsRaysThrough) {
  UIInteractiveManager* m = Load(R"("AutoPlayFirst": false, "ShakeWhenDisable2": false, "HideWhenStart": true)", kTwoArms);
  auto* group = m->GetObject()->GetComponent<CanvasGroup>();
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_EQ(group->Alpha(), 0);
  ASSERT_TRUE(h.Tap("Canvas/Panel/Steps"));
  // Tap is expected to return true even here, so the silence is what shows that the tap did not
  // reach the manager.
  EXPECT_TRUE(Played().empty());
  m->Play();
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(SequencerTest, TheObjectAStepActsOn) {
  ASSERT_TRUE(h.LoadSceneText("Seq", CanvasScene(R"(
    {"id": 10, "name": "Panel", "rect": {}, "children": [
      {"id": 11, "name": "Steps", "rect": {},
       "components": [{"UIInteractiveManager": {"AutoPlayFirst": false}}, {"WaitStep": {}}],
       "children": [
         {"id": 12, "name": "Child", "components": [{"WaitStep": {}}],
          "children": [{"id": 13, "name": "Grandchild", "components": [{"WaitStep": {}}]}]},
         {"id": 14, "name": "Set", "components": [{"WaitStep": {"InteractiveItem": {"ref": 10}}}]}]}]})")));
  h.Frame();
  auto This = [&](const char* path) { return h.FindAny(path)->GetComponent<UIInteractiveItem>()->This()->Name(); };
  EXPECT_EQ(This("Canvas/Panel/Steps"), "Panel");  // on the manager's own object: its parent
  EXPECT_EQ(This("Canvas/Panel/Steps/Child"), "Steps");
  EXPECT_EQ(This("Canvas/Panel/Steps/Child/Grandchild"), "Grandchild");
  // Set is a direct child like Child and would otherwise act on Steps; its InteractiveItem
  // reference wins and gives Panel.
  EXPECT_EQ(This("Canvas/Panel/Steps/Set"), "Panel");
  // Hierarchy order, the manager's own object first.
  auto* m = h.Find("Canvas/Panel/Steps")->GetComponent<UIInteractiveManager>();
  std::vector<std::string> order;
  for (auto& item : m->items) order.push_back(item->Name());
  // The order is depth first: Grandchild comes before Set, although Set sits a level higher.
  EXPECT_EQ(order, (std::vector<std::string>{"Steps", "Child", "Grandchild", "Set"}));
}

TEST_F(SequencerTest, StaleAndRepeatedNextStepsMoveOnOnlyOnce) {
  UIInteractiveManager* m = Load(R"("AutoPlayFirst": false)", kTwoArms);
  auto* a = h.FindAny("Steps/A")->GetComponent<UIInteractiveItem>();
  auto* b = h.FindAny("Steps/B")->GetComponent<UIInteractiveItem>();
  m->Play();
  b->NextStep();  // not the running step
  EXPECT_EQ(m->currentIndex, 0);
  a->NextStep();
  a->NextStep();  // a stale repeat: B keeps running alone
  EXPECT_EQ(m->currentIndex, 1);
  EXPECT_TRUE(b->Enabled());
  EXPECT_FALSE(a->Enabled());
  EXPECT_FALSE(m->isFinish);
  // A step with no sequencer above says so and does nothing.
  auto* lone = SceneObject::Create("Lone")->AddComponent<WaitStep>();
  lone->NextStep();
  EXPECT_TRUE(h.Logs().Contains("no UIInteractiveManager above Lone"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

TEST_F(SequencerTest, MarksAndFinishingFailures) {
  UIInteractiveManager* m = Load(R"("AutoPlayFirst": false, "MarkWhenFinish": true, "ShowWhenFinish": true)",
                                 R"({"id": 21, "name": "F", "components": [{"FailingStep": {}}]})");
  EXPECT_TRUE(h.Logs().ContainsError("Steps 缺少mark"));
  auto* step = h.FindAny("Steps/F")->GetComponent<FailingStep>();
  step->fail = true;
  // The step's exception must not leave Finish. It is logged as an error instead, and the manager
  // stays unfinished.
  m->Finish();
  EXPECT_TRUE(h.Logs().ContainsError("cannot stop"));
  EXPECT_FALSE(m->isFinish);  // a later finish tries again
  step->fail = false;
  // Lowered so that the fade to 1 under ShowWhenFinish has something to change.
  m->GetObject()->GetComponent<CanvasGroup>()->SetAlpha(0.2f);
  m->Finish();
  EXPECT_TRUE(m->isFinish);
  EXPECT_TRUE(h.Logs().ContainsError("Missing mark:Steps"));
  h.Seconds(0.6);
  EXPECT_NEAR(m->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 1, 1e-4);
}

TEST_F(SequencerTest, TriggerItemSendsByNameToAReceiver) {
  ASSERT_TRUE(h.LoadSceneText("Seq", CanvasScene(R"(
    {"id": 10, "name": "Steps", "rect": {}, "components": [{"UIInteractiveManager": {"AutoPlayFirst": false}}],
     "children": [
       {"id": 11, "name": "T", "components": [{"UIInteractiveTriggerItem": {"triggerGO": {"ref": 20}, "triggerEventName": "Done"}}]},
       {"id": 12, "name": "U", "components": [{"UIInteractiveTriggerItem": {"triggerGO": {"ref": 20}, "triggerEventName": "Nothing"}}]},
       {"id": 13, "name": "V", "components": [{"UIInteractiveTriggerItem": {}}]}]},
    {"id": 20, "name": "Receiver", "components": [{"Recorder": {}}]})")));
  h.Frame();
  CallByName(h.FindAny("Steps/T"), "SendEvent");
  EXPECT_EQ(Journal(), std::vector<std::string>{"Receiver Done"});
  // V has neither a target nor an event name, which is accepted without an error. It runs before U
  // so that the error count is still 0 here.
  CallByName(h.FindAny("Steps/V"), "SendEvent");
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
  CallByName(h.FindAny("Steps/U"), "SendEvent");
  EXPECT_EQ(h.Logs().ErrorCount(), 1);  // the receiver has no such method
}
