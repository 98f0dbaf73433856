/*
 * Plays hands that a finger drags onto targets: an ItemTrigger hand that sets off candles, the
 * release shared by ItemTrigger and ItemCarry, and an ItemCarry2 hand that moves units between
 * inventories. Answer components write the messages they get into one journal, and the tests count
 * its lines. Candles() registers Answer and empties the journal, so both fixtures call it before
 * they load a scene. World positions are canvas positions divided by 100, so the hand at (0, -250)
 * is pressed at (0, -2.5).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "src/interaction/inventories/ItemDrag2InventoryType2.h"
#include "src/interaction/inventories/ItemInventory.h"
#include "src/interaction/hands/ItemCarry.h"
#include "src/interaction/hands/ItemTrigger.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "tests/src/interaction/InteractionScene.h"

namespace {

// One list for the whole process: it outlives scenes and harnesses, so lines of an earlier test
// stay until Candles() clears it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Answers the messages of the hand and of the candles.
class Answer : public Component {
 public:
  // The line names the receiver first and then the object passed along, if there is one. "Hand
  // AnimPlay Candle0" is thus the hand told about a candle, and "Candle0 AnimPlay" the candle's
  // own reaction.
  void AnimPlay(SceneObject* with) { Journal().push_back(Name() + " AnimPlay" + (with ? " " + with->Name() : "")); }
  void AnimStop() { Journal().push_back(Name() + " AnimStop"); }
  void Count() { Journal().push_back("count"); }
};

std::string Candles() {
  if (TypeRegistry::Get().FirstTime("tests.interaction.hands"))
    TypeRegistry::Get()
        .ComponentType<Answer>("Answer")
        .Method("AnimPlay", &Answer::AnimPlay)
        .Method("AnimStop", &Answer::AnimStop)
        .Method("Count", &Answer::Count);
  Journal().clear();
  // Touch is the step and its parent Hand holds the sequence. With AutoPlayFirst off nothing
  // starts until a test calls Play, which lets the finger be down first.
  return CanvasScene(R"(
    {"id": 20, "name": "Counter", "rect": {}, "components": [{"Answer": {}}]},
    {"id": 30, "name": "Candle0", "rect": {"position": [-200, 100], "size": [80, 80]}, "components": [{"Image": {}}, {"Answer": {}}]},
    {"id": 31, "name": "Candle1", "rect": {"position": [200, 100], "size": [80, 80]}, "components": [{"Image": {}}, {"Answer": {}}]},
    {"id": 40, "name": "Hand", "rect": {"position": [0, -250], "size": [60, 60]},
     "components": [{"Image": {}}, {"PointerDown": {}}, {"Answer": {}}, {"UIInteractiveManager": {"AutoPlayFirst": false}}],
     "children": [{"id": 41, "name": "Touch", "rect": {},
                   "components": [{"ItemTrigger": {"Hand": {"ref": 40}, "sendTrigger2Hand": true,
                                   "myTriggerCheck": {"targetTriggers": [{"ref": 30}, {"ref": 31}]},
                                   "finishCheckMsg": {"TargetGO": {"ref": 20}, "MessageName": "Count"}}}]}]})");
}

class HandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneText("Candles", Candles()));
    h.Frames(2);
    touch = h.Find("Canvas/Hand/Touch")->GetComponent<ItemTrigger>();
    manager = h.Find("Canvas/Hand")->GetComponent<UIInteractiveManager>();
  }
  // The step follows the finger that is already down on the hand (a press on the hand starts it in the
  // scenes).
  void PressAndPlay() {
    h.Press(ScreenOf({0, -2.5f, 0}));
    manager->Play();
    h.Frame();
  }
  PlayHarness h;
  ItemTrigger* touch = nullptr;
  UIInteractiveManager* manager = nullptr;
};

// Compares whole lines, so "Hand AnimPlay" does not count "Hand AnimPlay Candle0".
int Count(const std::string& line) {
  int n = 0;
  for (auto& l : Journal()) n += l == line;
  return n;
}

}  // namespace

TEST_F(HandsTest, EachTargetReactsOnceAndTheLiftEndsTheStep) {
  PressAndPlay();
  ASSERT_TRUE(touch->isActive);
  // Candle0 is at (-2, 1). On contact the step goes to 2 and the hand is told at once, while the
  // candle's message and the count come only after the hand's action, within the next 0.25 s.
  h.DragTo(ScreenOf({-2, 1, 0}), 6);
  EXPECT_EQ(touch->currentStep, 2);
  EXPECT_EQ(Count("Hand AnimPlay Candle0"), 1);
  EXPECT_EQ(Count("Candle0 AnimPlay"), 0) << "the target waits for the hand's action";
  h.Seconds(0.25);
  EXPECT_EQ(Count("Candle0 AnimPlay"), 1);
  EXPECT_EQ(Count("count"), 1);
  // Back over the spent candle: nothing.
  h.DragTo(ScreenOf({-2, 0, 0}), 3);
  h.DragTo(ScreenOf({-2, 1, 0}), 3);
  h.Seconds(0.25);
  EXPECT_EQ(Count("Candle0 AnimPlay"), 1);
  h.DragTo(ScreenOf({2, 1, 0}), 8);
  h.Seconds(0.25);
  EXPECT_EQ(Count("Candle1 AnimPlay"), 1);
  // finishCheckMsg is sent once for each finished target, not once for the whole set.
  EXPECT_EQ(Count("count"), 2);
  h.Release();
  h.Frames(2);
  EXPECT_FALSE(touch->isActive);
  EXPECT_TRUE(manager->isFinish) << "lifting the finger moves the sequence on";
}

TEST_F(HandsTest, ACancelDuringTheActionLeavesTheTargetUntouched) {
  PressAndPlay();
  h.DragTo(ScreenOf({-2, 1, 0}), 6);
  ASSERT_EQ(touch->currentStep, 2);
  // Called while the hand's action is still running. The 0.3 s that follow are longer than the
  // 0.25 s in which an uncancelled action reaches the candle, so a message still under way would
  // show up.
  touch->Cancel();
  h.Seconds(0.3);
  EXPECT_EQ(Count("Candle0 AnimPlay"), 0);
  EXPECT_EQ(Count("count"), 0);
  // The scene text gives the candles no collider, so the one found here was added while the scene
  // ran, and the cancel has left it in place.
  EXPECT_NE(h.Find("Canvas/Candle0")->GetComponent<Collider2D>(), nullptr) << "it can still be lit";
  h.Release();
}

TEST_F(HandsTest, TheHandLandsOnTheTargetAtItsOffset) {
  touch->autoCloseToTrigger = true;
  // In canvas units: 50 is 0.5 in the world, so the hand lands at 1 + 0.5 = 1.5 above Candle1's x
  // of 2.
  touch->triggerPosOffset = {0, 50, 0};
  PressAndPlay();
  h.DragTo(ScreenOf({2, 1, 0}), 8);
  ASSERT_EQ(touch->currentStep, 2);
  Vec3 hand = WorldOf(h.Find("Canvas/Hand"));
  EXPECT_NEAR(hand.x, 2, 0.001f);
  EXPECT_NEAR(hand.y, 1.5f, 0.001f);
  h.Release();
}

// The two sequenced hands share the release: the lift ends the step; with ClickStart the hand goes
// back to its local origin, otherwise it stays where the finger left it.
TEST(HandRelease, TheLiftEndsTheStepAndClickStartSendsTheHandHome) {
  struct Case {
    const char* kind;
    const char* follow;
    bool home;
  };
  const Case cases[] = {{"ItemTrigger", "ClickStart", true},
                        {"ItemTrigger", "AutoStart", false},
                        {"ItemCarry", "ClickStart", true},
                        {"ItemCarry", "AutoStart", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.follow);
    // A new harness for each case, so no finger, scene or sequence state carries over from the one
    // before.
    PlayHarness h;
    ASSERT_TRUE(h.LoadSceneText("Hand", CanvasScene(R"(
      {"id": 30, "name": "Goods", "rect": {"position": [-200, 100], "size": [80, 80]}, "components": [{"Image": {}}]},
      {"id": 40, "name": "Hand", "rect": {"position": [0, -250], "size": [60, 60]},
       "components": [{"Image": {}}, {"PointerDown": {}}, {"UIInteractiveManager": {"AutoPlayFirst": false}}],
       "children": [{"id": 41, "name": "Step", "rect": {}, "components": [{")" +
                                                    std::string(c.kind) + R"(": {"followStartType": ")" + c.follow +
                                                    R"(", "myTriggerCheck": {"targetTriggers": [{"ref": 30}]}}}]}]})")));
    h.Frames(2);
    auto* manager = h.Find("Canvas/Hand")->GetComponent<UIInteractiveManager>();
    h.Press(ScreenOf({0, -2.5f, 0}));
    manager->Play();
    h.Frame();
    // Ends away from the goods at (-2, 1), so the release is tested without any target having been
    // reached.
    h.DragTo(ScreenOf({1, 0, 0}), 4);
    h.Release();
    h.Frames(2);
    Transform* hand = h.Find("Canvas/Hand")->GetTransform();
    // The x value tells the two outcomes apart: the finger lets go at x = 1, while a hand sent
    // home is back at 0. Home is the local origin, not the place at y -250 where the scene put the
    // hand.
    if (c.home) {
      EXPECT_NEAR(hand->LocalPosition().x, 0, 0.001f);
      EXPECT_NEAR(hand->LocalPosition().y, 0, 0.001f);
    } else {
      EXPECT_NEAR(hand->Position().x, 1, 0.01f);
      EXPECT_NEAR(hand->Position().y, 0, 0.01f);
    }
    EXPECT_TRUE(manager->isFinish) << "lifting the finger moves the sequence on";
  }
}

namespace {

// A jar of three cookies, an empty jar and a plate with room for two; the hand was set up by the
// cookie controller's authoring step.
std::string Jars() {
  // The hand is listed without any carrying component; the controller's EditorInit adds it. The
  // controller takes from both jars and delivers to the plate, which starts with nothing in it.
  return CanvasScene(R"(
    {"id": 20, "name": "Jar", "rect": {"position": [-300, 0], "size": [120, 120]}, "components": [{"Image": {}}, {"ItemInventory": {"itemCount": 3, "itemCountMax": 3}}]},
    {"id": 21, "name": "EmptyJar", "rect": {"position": [-300, -250], "size": [120, 120]}, "components": [{"Image": {}}, {"ItemInventory": {"itemCount": 0, "itemCountMax": 3}}]},
    {"id": 22, "name": "Plate", "rect": {"position": [300, 0], "size": [120, 120]}, "components": [{"Image": {}}, {"ItemInventory": {"itemCountMax": 2}}]},
    {"id": 30, "name": "Hand", "rect": {"position": [0, -250], "size": [80, 80]}, "components": [{"Image": {}}, {"Answer": {}}]},
    {"id": 40, "name": "Cookies", "rect": {}, "components": [{"ItemDrag2InventoryType2": {"StartInvs": [{"ref": 20}, {"ref": 21}], "EndInvs": [{"ref": 22}], "Hand": {"ref": 30}}}]})");
}

class CarryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene text it returns is dropped. The call also empties the journal, which the exact
    // count of "Hand AnimPlay" relies on.
    Candles();  // registers the answering component
    ASSERT_TRUE(h.LoadSceneText("Jars", Jars()));
    // Must come before the lookup of ItemCarry2 below, since this is what puts that component and
    // the CheckPoint child on the hand.
    h.Find("Canvas/Cookies")->GetComponent<ItemDrag2InventoryType2>()->EditorInit();
    h.Frames(2);
    carry = h.Find("Canvas/Hand")->GetComponent<ItemCarry2>();
    ASSERT_NE(carry, nullptr);
  }
  int Units(const std::string& name) { return h.Find("Canvas/" + name)->GetComponent<ItemInventory>()->itemCount; }
  PlayHarness h;
  ItemCarry2* carry = nullptr;
};

}  // namespace

TEST_F(CarryTest, AUnitGoesFromTheJarToThePlate) {
  EXPECT_EQ(carry->followStartType, FollowStartType::ClickStart);
  EXPECT_NE(h.Find("Canvas/Hand/CheckPoint"), nullptr);
  h.Press(ScreenOf({0, -2.5f, 0}));
  // Reaching the jar takes one unit, 3 to 2, and marks the hand as loaded. The pause after it lets
  // the pick-up action finish before the plate is reached.
  h.DragTo(ScreenOf({-3, 0, 0}), 8);
  EXPECT_EQ(Units("Jar"), 2);
  EXPECT_TRUE(carry->isHaveGoods);
  h.Seconds(0.25);
  h.DragTo(ScreenOf({3, 0, 0}), 12);
  EXPECT_EQ(Units("Plate"), 1);
  EXPECT_FALSE(carry->isHaveGoods);
  EXPECT_EQ(Count("Hand AnimPlay"), 1);
  h.Release();
  h.Frames(3);
  // The unit was delivered before the lift, so the release has nothing to give back and the jar
  // stays at 2.
  EXPECT_EQ(Units("Jar"), 2);
  EXPECT_FALSE(carry->isActive) << "with a press start each lift makes the hand idle";
}

TEST_F(CarryTest, ALiftWhileCarryingGivesBackOneUnitOnce) {
  h.Press(ScreenOf({0, -2.5f, 0}));
  h.DragTo(ScreenOf({-3, 0, 0}), 8);
  ASSERT_EQ(Units("Jar"), 2);
  // Let go over the jar with a unit in hand: the count goes from 2 back to 3. The further second
  // checks that the return is not repeated while the finger stays up.
  h.Release();
  h.Seconds(0.3);
  EXPECT_EQ(Units("Jar"), 3);
  EXPECT_FALSE(carry->isHaveGoods);
  h.Seconds(1);
  EXPECT_EQ(Units("Jar"), 3) << "however long the finger stays up";
}

TEST_F(CarryTest, AnEmptyJarGivesNothingAndAnEmptyHandFillsNoPlate) {
  h.Press(ScreenOf({0, -2.5f, 0}));
  // Moves level at y = -2.5 to the empty jar, clear of the full one at y = 0, so no unit can be
  // picked up on the way.
  h.DragTo(ScreenOf({-3, -2.5f, 0}), 8);
  EXPECT_EQ(carry->currentStep, 2) << "an empty source still leads on to the delivery";
  EXPECT_FALSE(carry->isHaveGoods);
  h.Seconds(0.25);
  h.DragTo(ScreenOf({3, 0, 0}), 12);
  EXPECT_EQ(Units("Plate"), 0) << "nothing was in the hand";
  EXPECT_EQ(Units("EmptyJar"), 0);
  // Delivery with an empty hand changes no count but still completes, taking the hand from step 2
  // back to step 1, ready for another pick-up.
  EXPECT_EQ(carry->currentStep, 1) << "the rest of the delivery runs";
  h.Release();
}
