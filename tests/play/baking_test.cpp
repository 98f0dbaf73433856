#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/interaction/inventories/ItemInventory.h"
#include "src/interaction/tools/ItemFlyInOut.h"
#include "src/interaction/turning/RotatingTouchControl2.h"
#include "src/interaction/steps/UIInteractiveItem.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/SoakWatch.h"

// The bakery played from its scene file by touches through the real event path.
namespace {

using namespace play;

Vec2 ScreenAt(Vec3 w) { return {667 + 100 * w.x, 375 + 100 * w.y}; }

class BakingTest : public StepSceneTest {
 protected:
  BakingTest() : StepSceneTest("Baking") {}
  int Units(const std::string& path) { return At(path)->GetComponent<ItemInventory>()->itemCount; }
  // The name of the step running now.
  std::string Running() {
    const int i = Step();
    if (i < 0 || i >= static_cast<int>(steps->items.size()) || !steps->items[static_cast<size_t>(i)]) return "";
    return steps->items[static_cast<size_t>(i)]->GetObject()->Name();
  }
  bool WaitStep(const std::string& name, double seconds) {
    return FramesUntil(h, [&] { return Running() == name; }, seconds);
  }
  // Whether a child sees it: a canvas group on it or above it at more than half.
  bool Seen(const std::string& path) { return Alpha(path) > 0.5f; }
  // The flyer's tool dragged from where it flew in to its stand-by place; the pour runs by itself.
  void Pour(const std::string& flyer) {
    SCOPED_TRACE(flyer);
    h.Seconds(0.6);
    h.Press(ScreenAt(W(flyer + "/Slot/Tool")));
    h.DragTo(ScreenAt(W(flyer + "/StandBy")), 12);
    h.Release();
  }
  void Around(Vec3 centre, float radius, float fromDeg, float toDeg, int steps_) {
    for (int i = 0; i <= steps_; ++i) {
      float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps_)) * 3.14159265f / 180;
      h.MoveTo(ScreenAt(centre + Vec3{radius * std::cos(a), radius * std::sin(a), 0}));
      h.Seconds(0.05);
    }
  }
  // Small circles of the finger over a control until its step is over (or time runs out).
  void Rub(const std::string& path, const std::string& step) {
    Vec3 c = W(path);
    h.Press(ScreenAt(c));
    for (int i = 0; i < 60 && Running() == step; ++i) {
      const float a = 1.2f * static_cast<float>(i);
      h.MoveTo(ScreenAt(c + Vec3{0.3f * std::cos(a), 0.3f * std::sin(a), 0}));
      h.Seconds(0.06);
    }
    h.Release();
  }
};

}  // namespace

// Each hand, the spoon and the batter show only while their part of the cake is made; the oven
// door answers only once its knob has been turned.
TEST_F(BakingTest, FromTheStrawberriesToTheCupcakesAndTheVictoryView) {
  h.Seconds(0.6);
  EXPECT_TRUE(Seen("BerryHand")) << "its step runs first";
  for (const char* later : {"Cookies/CookieHand", "CandleHand", "Batter", "Stir/Pivot"}) EXPECT_FALSE(Seen(later)) << later;
  Shot("baking-start");

  // 1. The hand carries three strawberries into the bowl while the finger stays down.
  ASSERT_EQ(Running(), "Berries");
  h.Press(ScreenAt(W("BerryHand")));
  // Nearest the bowl first, so the hand's way to the next one passes no other.
  for (int i : {2, 1, 0}) {
    SCOPED_TRACE(i);
    h.DragTo(ScreenAt(W("Berries/Strawberry" + std::to_string(i))), 10);
    h.Seconds(0.2);
    h.DragTo(ScreenAt(W("BowlTop")), 10);
    h.Seconds(0.7);
  }
  h.Release();
  ASSERT_TRUE(WaitStep("Flour", 2)) << "the last arrival moves the bakery on";
  EXPECT_EQ(At("Berries")->GetTransform()->ChildCount(), 0);
  h.Seconds(0.6);
  EXPECT_FALSE(Seen("BerryHand")) << "the hand goes with its step, not left in the bowl";

  // 2. Four pour tools: each flies in, is dragged above the bowl, pours and leaves. The batter comes
  // with the milk.
  Pour("Flour");
  ASSERT_TRUE(FramesUntil(h, [&] { return Heard("倒面粉") > 0; }, 3));
  h.Seconds(1.0);
  Shot("baking-pour");
  ASSERT_TRUE(WaitStep("Milk", 5));
  EXPECT_NEAR(Alpha("FlourIn"), 1, 0.05f);
  EXPECT_FALSE(Seen("Batter"));
  Pour("Milk");
  ASSERT_TRUE(WaitStep("Sprinkles", 5));
  EXPECT_EQ(Heard("倒牛奶"), 1);
  EXPECT_TRUE(Seen("Batter"));
  Pour("Sprinkles");
  ASSERT_TRUE(WaitStep("Chips", 5));
  Pour("Chips");
  ASSERT_TRUE(WaitStep("Stir", 6));
  EXPECT_EQ(At("ChipBowl")->GetTransform()->ChildCount(), 4) << "the chips lie in the bowl";
  EXPECT_EQ(Heard("物品离场"), 4);

  // 3. Stirred round with the spoon, which then goes; then cranked smooth.
  h.Seconds(0.6);
  EXPECT_TRUE(Seen("Stir/Pivot"));
  Vec3 pivot = W("Stir/Pivot");
  h.Press(ScreenAt(pivot + Vec3{0.9f, 0, 0}));
  Around(pivot, 0.9f, 0, 400, 40);
  h.Release();
  ASSERT_TRUE(WaitStep("Crank", 1));
  EXPECT_GT(Heard("搅拌"), 0);
  h.Seconds(0.6);
  EXPECT_FALSE(Seen("Stir/Pivot"));
  Rub("Crank", "Crank");
  ASSERT_TRUE(WaitStep("Knob", 1));
  EXPECT_NEAR(Alpha("Batter/Smooth"), 1, 0.05f);

  // 4. A tap on the door before the knob is turned does nothing; the knob turned, the door goes on.
  h.Seconds(0.6);
  h.Tap(ScreenAt(W("Oven/Door")));
  h.Seconds(0.3);
  EXPECT_EQ(Running(), "Knob");
  const int clicks = Heard("咔");
  Rub("Oven/Knob", "Knob");
  ASSERT_TRUE(WaitStep("Oven", 1));
  EXPECT_GE(Heard("咔") - clicks, 5);
  h.Tap(ScreenAt(W("Oven/Door")));
  ASSERT_TRUE(WaitStep("Cookies", 1));

  // 5. Cookies from the jar onto both plates, by a hand that is there for this only.
  h.Seconds(0.6);
  EXPECT_TRUE(Seen("Cookies/CookieHand"));
  h.Press(ScreenAt(W("Cookies/CookieHand")));
  for (const char* plate : {"Plate0", "Plate1", "Plate1"}) {
    h.DragTo(ScreenAt(W("Cookies/Jar")), 10);
    h.Seconds(0.3);
    h.DragTo(ScreenAt(W(std::string("Cookies/") + plate)), 10);
    h.Seconds(0.3);
  }
  h.Release();
  EXPECT_EQ(Units("Cookies/Jar"), 0);
  EXPECT_EQ(Units("Cookies/Plate1"), 2);
  ASSERT_TRUE(WaitStep("Candles", 1));
  h.Seconds(0.6);
  EXPECT_FALSE(Seen("Cookies/CookieHand"));

  // 6. The candles lit one after another, after a first go let go off the screen: the hand waits
  // by the edge.
  EXPECT_TRUE(Seen("CandleHand"));
  h.Press(ScreenAt(W("CandleHand")));
  h.DragTo(Vec2(1500, 300), 8);
  h.Release();
  h.Seconds(1);
  EXPECT_TRUE(WhollyOnScreen(At("CandleHand")));
  ASSERT_EQ(Running(), "Candles");
  h.Press(ScreenAt(W("CandleHand")));
  for (int i = 0; i < 3; ++i) {
    h.DragTo(ScreenAt(W("Candles/Flame" + std::to_string(i))), 8);
    h.Seconds(0.3);
  }
  h.Release();
  ASSERT_TRUE(WaitStep("Icing", 1));
  h.Seconds(0.6);
  EXPECT_FALSE(Seen("CandleHand"));

  // 7. The icing bag over each cupcake and the cake box.
  h.Press(ScreenAt(W("Icing/Bags/Bag")));
  for (int i = 0; i < 3; ++i) h.DragTo(ScreenAt(W("Icing/Cupcakes/Cupcake" + std::to_string(i))), 8);
  h.DragTo(ScreenAt(W("Icing/Cupcakes/CakeBox")), 8);
  h.Release();
  EXPECT_NEAR(Alpha("Icing/Cupcakes/Cupcake2/Iced"), 1, 0.01f);
  ASSERT_TRUE(FramesUntil(h, [&] { return steps->isFinish; }, 3));
  ASSERT_TRUE(FramesUntil(h, [&] { return At("Victory")->GetComponent<ViewDisplay>()->isShowing(); }, 3));
  h.Seconds(1);
  Shot("baking-victory");
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Errors().front();
  h.Tap(ScreenAt(W("Victory/group_1_Scale/Panel/NextBtn")));
  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "Map" && !Loading(); }, 10));
}

// The strawberry hand let go off the screen with a berry delivered stays by the edge, wholly on
// the screen, and a press on it carries the other two in.
TEST_F(BakingTest, TheBerryHandLetGoOffTheScreenStaysOnItAndCarriesOn) {
  h.Press(ScreenAt(W("BerryHand")));
  h.DragTo(ScreenAt(W("Berries/Strawberry2")), 10);
  h.Seconds(0.2);
  h.DragTo(ScreenAt(W("BowlTop")), 10);
  h.Seconds(0.7);
  h.DragTo(Vec2(-150, 400), 10);
  h.Release();
  h.Seconds(1);
  EXPECT_TRUE(WhollyOnScreen(At("BerryHand")));
  EXPECT_LT(h.ScreenPointOf("Canvas/BerryHand").x, 200) << "it stays by the edge where it was let go";
  ASSERT_EQ(Running(), "Berries");

  // From the edge the way to the far one passes no other.
  h.Press(ScreenAt(W("BerryHand")));
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    h.DragTo(ScreenAt(W("Berries/Strawberry" + std::to_string(i))), 10);
    h.Seconds(0.2);
    h.DragTo(ScreenAt(W("BowlTop")), 10);
    h.Seconds(0.7);
  }
  h.Release();
  EXPECT_TRUE(WaitStep("Flour", 2));
  EXPECT_EQ(At("Berries")->GetTransform()->ChildCount(), 0);
}

// Two fingers on the bowl, as a child puts them: the finger that pressed the stirring area stirs, a
// second one neither stirs nor keeps the stir going once the first is lifted.
TEST_F(BakingTest, OfTwoFingersTheOneThatPressedTheBowlStirs) {
  h.Seconds(0.6);
  h.Press(ScreenAt(W("BerryHand")));
  for (int i : {2, 1, 0}) {
    h.DragTo(ScreenAt(W("Berries/Strawberry" + std::to_string(i))), 10);
    h.Seconds(0.2);
    h.DragTo(ScreenAt(W("BowlTop")), 10);
    h.Seconds(0.7);
  }
  h.Release();
  ASSERT_TRUE(WaitStep("Flour", 2));
  const char* tools[] = {"Flour", "Milk", "Sprinkles", "Chips", "Stir"};
  for (int i = 0; i < 4; ++i) {
    Pour(tools[i]);
    ASSERT_TRUE(WaitStep(tools[i + 1], 6)) << tools[i];
  }
  h.Seconds(0.6);
  auto* stir = At("Stir")->GetComponent<RotatingTouchControl2>();
  stir->durationTime = 4;  // room for every case before the batter is stirred
  const Vec3 pivot = W("Stir/Pivot");
  const Vec2 beside = ScreenAt(pivot + Vec3{-3, -2.5f, 0});
  float angle = 0;
  // A quarter circle around the pivot with the given finger.
  auto stirWith = [&](int finger) {
    for (int i = 0; i < 8; ++i) {
      angle += 12;
      const float a = angle * 3.14159265f / 180;
      h.MoveTo(ScreenAt(pivot + Vec3{0.9f * std::cos(a), 0.9f * std::sin(a), 0}), finger);
      h.Seconds(0.05);
    }
  };
  auto pressBowl = [&](int finger) {
    const float a = angle * 3.14159265f / 180;
    h.Press(ScreenAt(pivot + Vec3{0.9f * std::cos(a), 0.9f * std::sin(a), 0}), finger);
  };
  struct Case {
    const char* what;
    std::function<float()> play;  // what the stir gained while the finger it names moved
    bool stirs;
  };
  const Case cases[] = {
      {"a finger resting beside the bowl before the stirring one",
       [&] {
         h.Press(beside, 1);
         pressBowl(0);
         const float before = stir->completion;
         stirWith(0);
         h.Release(0);
         h.Release(1);
         return stir->completion - before;
       },
       true},
      {"a second finger tapping beside the bowl mid-stir",
       [&] {
         pressBowl(0);
         stirWith(0);
         h.Tap(beside, 1);
         const float before = stir->completion;
         stirWith(0);
         h.Release(0);
         return stir->completion - before;
       },
       true},
      {"the stirring finger lifted while another rests beside, which then circles",
       [&] {
         pressBowl(0);
         stirWith(0);
         h.Press(beside, 1);
         h.Release(0);
         h.Seconds(0.6);
         EXPECT_NEAR(Alpha("Stir/StirHint"), 1, 0.01f) << "the hint back once the stirring finger is up";
         const float before = stir->completion;
         stirWith(1);
         h.Release(1);
         return stir->completion - before;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.Seconds(0.6);
    const float gained = c.play();
    if (c.stirs)
      EXPECT_GT(gained, 0.0f);
    else
      EXPECT_EQ(gained, 0.0f);
    ASSERT_EQ(Running(), "Stir");
  }
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}
