#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/presentation/ViewDisplay.h"
#include "src/interaction/Inventories.h"
#include "src/interaction/ItemFlyInOut.h"
#include "src/interaction/RotateBtn.h"
#include "src/interaction/UIInteractiveManager.h"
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
  bool WaitStep(int index, double seconds) {
    return FramesUntil(h, [&] { return Step() == index; }, seconds);
  }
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
};

}  // namespace

TEST_F(BakingTest, FromTheStrawberriesToTheCupcakesAndTheVictoryView) {
  // 1. The hand carries three strawberries into the bowl while the finger stays down.
  ASSERT_EQ(Step(), 0);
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
  ASSERT_TRUE(WaitStep(1, 2)) << "the last arrival moves the bakery on";
  EXPECT_EQ(At("Berries")->GetTransform()->ChildCount(), 0);

  // 2. Four pour tools: each flies in, is dragged above the bowl, pours and leaves.
  Pour("Flour");
  int flour = Heard("倒面粉");
  ASSERT_TRUE(FramesUntil(h, [&] { return Heard("倒面粉") > 0; }, 3));
  (void)flour;
  h.Seconds(1.0);
  Shot("baking-pour");
  ASSERT_TRUE(WaitStep(2, 5));
  EXPECT_NEAR(Alpha("FlourIn"), 1, 0.05f);
  Pour("Milk");
  ASSERT_TRUE(WaitStep(3, 5));
  EXPECT_EQ(Heard("倒牛奶"), 1);
  Pour("Sprinkles");
  ASSERT_TRUE(WaitStep(4, 5));
  Pour("Chips");
  ASSERT_TRUE(WaitStep(5, 6));
  EXPECT_EQ(At("ChipBowl")->GetTransform()->ChildCount(), 4) << "the chips lie in the bowl";
  EXPECT_EQ(Heard("物品离场"), 4);

  // 3. Stirred round, then cranked smooth.
  h.Seconds(0.2);
  Vec3 pivot = W("Stir/Pivot");
  h.Press(ScreenAt(pivot + Vec3{0.9f, 0, 0}));
  Around(pivot, 0.9f, 0, 400, 40);
  h.Release();
  ASSERT_TRUE(WaitStep(6, 1));
  EXPECT_GT(Heard("搅拌"), 0);
  h.Seconds(0.6);
  Vec3 crank = W("Crank");
  h.Press(ScreenAt(crank));
  for (int i = 0; i < 40 && Step() == 6; ++i) {
    h.MoveTo(ScreenAt(crank + Vec3{i % 2 ? 0.3f : -0.3f, 0, 0}));
    h.Seconds(0.06);
  }
  h.Release();
  ASSERT_TRUE(WaitStep(7, 1));
  EXPECT_NEAR(Alpha("Smooth"), 1, 0.05f);

  // 4. The oven knob turned, then the oven door tapped.
  auto* knob = At("Oven/Knob")->GetComponent<RotateBtn>();
  h.Press(ScreenAt(W("Oven/Knob")));
  h.DragTo(ScreenAt(W("Oven/KnobCentre") + Vec3{0.5f, 0, 0}), 6);
  h.Release();
  EXPECT_NEAR(knob->angle, 90, 1);
  h.Tap(ScreenAt(W("Oven/Door")));
  ASSERT_TRUE(WaitStep(8, 1));

  // 5. Cookies from the jar onto both plates.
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
  ASSERT_TRUE(WaitStep(9, 1));

  // 6. The candles lit one after another, after a first go let go off the screen: the hand waits
  // by the edge.
  h.Press(ScreenAt(W("CandleHand")));
  h.DragTo(Vec2(1500, 300), 8);
  h.Release();
  h.Seconds(1);
  EXPECT_TRUE(WhollyOnScreen(At("CandleHand")));
  ASSERT_EQ(Step(), 9);
  h.Press(ScreenAt(W("CandleHand")));
  for (int i = 0; i < 3; ++i) {
    h.DragTo(ScreenAt(W("Candles/Flame" + std::to_string(i))), 8);
    h.Seconds(0.3);
  }
  h.Release();
  ASSERT_TRUE(WaitStep(10, 1));

  // 7. The icing bag over each cupcake and the cake box.
  h.Seconds(0.3);
  h.Press(ScreenAt(W("Icing/Bags/Bag")));
  for (int i = 0; i < 3; ++i) h.DragTo(ScreenAt(W("Icing/Cupcakes/Cupcake" + std::to_string(i))), 8);
  h.DragTo(ScreenAt(W("Icing/Cupcakes/CakeBox")), 8);
  h.Release();
  EXPECT_NEAR(Alpha("Icing/Cupcakes/Cupcake2/Iced"), 1, 0.01f);
  ASSERT_TRUE(FramesUntil(h, [&] { return steps->isFinish; }, 3));
  ASSERT_TRUE(FramesUntil(h, [&] { return At("Victory")->GetComponent<ViewDisplay>()->isShowing(); }, 3));
  h.Seconds(1);
  Shot("baking-victory");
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
  ASSERT_EQ(Step(), 0);

  h.Press(ScreenAt(W("BerryHand")));
  for (int i : {1, 0}) {
    SCOPED_TRACE(i);
    h.DragTo(ScreenAt(W("Berries/Strawberry" + std::to_string(i))), 10);
    h.Seconds(0.2);
    h.DragTo(ScreenAt(W("BowlTop")), 10);
    h.Seconds(0.7);
  }
  h.Release();
  EXPECT_TRUE(WaitStep(1, 2));
  EXPECT_EQ(At("Berries")->GetTransform()->ChildCount(), 0);
}
