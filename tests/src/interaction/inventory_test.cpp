/*
 * Checks containers that count goods, containers that take goods in, and the steps that watch them
 * and move a sequence on. Goods pass through ItemEntersInventory, which reports their arrival by
 * finishEvent; ItemDrag2Inventory listens to that, while ItemDrag2InventoryType2 waits for its
 * ItemInventory containers to be full. ItemDrag2Trigger instead works out a share of touched goods
 * when FinishCheck is called. Several steps point at the same UIInteractiveManager, so its
 * currentIndex shows whether a step completed, and how often.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics2d/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/interaction/inventories/ItemDrag2Inventory.h"
#include "src/interaction/inventories/ItemDrag2InventoryType2.h"
#include "src/interaction/inventories/ItemDrag2Trigger.h"
#include "src/interaction/inventories/ItemEntersInventory.h"
#include "src/interaction/inventories/ItemInventory.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "tests/src/interaction/ToolkitScene.h"

namespace {

// Touch, TouchNone and Baking all name Seq (50) as their StartBtn, so completing any of them moves
// the same index. The delays of 100 inside Seq far outlast the tests and keep it from moving by
// itself. Pot and Oven share one Entrance and one Inner, so goods given to Oven also end up under
// Pot.
std::string InventoryScene(bool withBar) {
  std::string kids = R"(
    {"id": 10, "name": "Basket", "rect": {"size": [300, 100]},
     "components": [{"ItemInventory": {"itemCount": 5, "displayArray": [{"ref": 11}, {"ref": 12}, {"ref": 13}]}}],
     "children": [
       {"id": 11, "name": "Low", "rect": {}, "components": [{"Image": {}}]},
       {"id": 12, "name": "Mid", "rect": {}, "components": [{"Image": {}}]},
       {"id": 13, "name": "Top", "rect": {}, "components": [{"Image": {}}]}]},
    {"id": 14, "name": "Broken", "rect": {}, "components": [{"ItemInventory": {"itemCountMax": 0}}]},
    {"id": 20, "name": "Pot", "rect": {"position": [300, 0], "size": [100, 100]},
     "components": [{"ItemEntersInventory": {"Entranc": {"ref": 21}, "Inner": {"ref": 22}, "soundName": "chuxian"}}],
     "children": [
       {"id": 21, "name": "Entrance", "rect": {"position": [0, 80]}},
       {"id": 22, "name": "Inner", "rect": {"position": [0, -20]}}]},
    {"id": 30, "name": "Goods", "rect": {"position": [-300, -200]},
     "children": [
       {"id": 31, "name": "G1", "rect": {"size": [50, 50]}, "components": [{"BoxCollider": {}}]},
       {"id": 32, "name": "G2", "rect": {"size": [50, 50]}, "components": [{"BoxCollider": {}}]},
       {"id": 33, "name": "G3", "rect": {"size": [50, 50]}, "components": [{"BoxCollider": {}}]},
       {"id": 34, "name": "G4", "rect": {"size": [50, 50]}, "components": [{"BoxCollider": {}}]}]},
    {"id": 40, "name": "Touch", "rect": {}, "components": [
       {"ItemDrag2Trigger": {"StartBtn": {"ref": 50}, "GoodsArray": [{"ref": 31}, {"ref": 32}, {"ref": 33}, {"ref": 34}]}},
       {"ItemDrag2Inventory": {"Inventory": {"ref": 10}}}]},
    {"id": 60, "name": "Shelf", "rect": {"position": [0, 200]},
     "children": [
       {"id": 61, "name": "Bun1", "rect": {"size": [50, 50]}, "components": [{"BoxCollider": {}}, {"TriggerActivation": {}}]},
       {"id": 62, "name": "Bun2", "rect": {"size": [50, 50]}, "components": [{"BoxCollider": {}}, {"TriggerActivation": {}}]}]},
    {"id": 63, "name": "Oven", "rect": {"position": [300, 200], "size": [100, 100]},
     "components": [{"ItemEntersInventory": {"Entranc": {"ref": 21}, "Inner": {"ref": 22}}}]},
    {"id": 64, "name": "Baking", "rect": {}, "components": [{"ItemDrag2Inventory": {"StartBtn": {"ref": 50}, "GoodsParent": {"ref": 60},
       "Inventory": {"ref": 63}}}]},
    {"id": 65, "name": "JarA", "rect": {}, "components": [{"ItemInventory": {"itemCountMax": 2}}]},
    {"id": 66, "name": "JarB", "rect": {}, "components": [{"ItemInventory": {"itemCountMax": 1}}]},
    {"id": 67, "name": "Jars", "rect": {}, "components": [{"ItemDrag2InventoryType2": {"EndInvs": [{"ref": 65}, {"ref": 66}]}}]},
    {"id": 41, "name": "TouchNone", "rect": {}, "components": [{"ItemDrag2Trigger": {"StartBtn": {"ref": 50}}}]},
    {"id": 50, "name": "Seq", "rect": {}, "components": [{"UIInteractiveManager": {"ShakeWhenDisable2": false}}],
     "children": [{"id": 51, "name": "Wait", "rect": {}, "components": [{"DelayOneTime": {"delayTime": 100}}]},
                  {"id": 52, "name": "Wait2", "rect": {}, "components": [{"DelayOneTime": {"delayTime": 100}}]}]})";
  if (withBar) kids += "," + ProgressBarJson();
  return CanvasScene(kids);
}

class InventoryTest : public ::testing::Test {
 protected:
  void Load(bool withBar = true) {
    ASSERT_TRUE(h.LoadSceneText("Inv", InventoryScene(withBar)));
    h.Frame();
  }
  // Reads the group without a null check, so it fits only objects that have one. The scene text
  // gives the basket's displays just an Image; their CanvasGroup is added while the scene runs.
  float Alpha(const char* path) { return h.Find(path)->GetComponent<CanvasGroup>()->Alpha(); }
  PlayHarness h;
};

}  // namespace

TEST_F(InventoryTest, DisplaysFillInBandsAndEveryUnitFromFullRaisesTheEvent) {
  Load();
  auto* basket = h.Find("Canvas/Basket")->GetComponent<ItemInventory>();
  EXPECT_EQ(Alpha("Canvas/Basket/Low"), 1);
  // Five of ten items fill half of three displays, which is 1.5 displays: Low is full, Mid is at
  // 0.5 and Top is empty. The capacity of ten is not in the scene text but shows below, where the
  // count of 9 still has space and 10 raises the event.
  EXPECT_NEAR(Alpha("Canvas/Basket/Mid"), 0.5f, 1e-5);
  EXPECT_EQ(Alpha("Canvas/Basket/Top"), 0);
  int full = 0;
  basket->fullEvent.AddListener([&] { ++full; });
  for (int i = 0; i < 4; ++i) basket->AddItem();
  EXPECT_EQ(full, 0);
  EXPECT_TRUE(basket->HaveSpace());
  basket->AddItem();
  EXPECT_EQ(full, 1);
  basket->AddItem();
  EXPECT_EQ(full, 2);
  // The count is not held at the capacity: the sixth added item makes 11, and it raises fullEvent
  // again.
  EXPECT_EQ(basket->itemCount, 11);
  // The new alphas come over 0.5 s.
  EXPECT_LT(Alpha("Canvas/Basket/Top"), 0.5f);
  h.Seconds(0.55);
  EXPECT_EQ(Alpha("Canvas/Basket/Top"), 1);
}

TEST_F(InventoryTest, ContainerWithoutCapacityIsFullWithOneLogLine) {
  Load();
  auto* broken = h.Find("Canvas/Broken")->GetComponent<ItemInventory>();
  int full = 0;
  broken->fullEvent.AddListener([&] { ++full; });
  broken->AddItem();
  broken->AddItem();
  EXPECT_EQ(full, 2);
  EXPECT_FALSE(broken->HaveSpace());
  // With a capacity of 0 a plain share would be 0 / 0, which is NaN. The container counts as full
  // instead, so its alpha is 1. Broken lists no displays, and the group read here sits on its own
  // object.
  EXPECT_FALSE(std::isnan(broken->GetObject()->GetComponent<CanvasGroup>()->Alpha()));
  EXPECT_EQ(broken->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 1);
  // One line covers the load and both AddItem calls.
  EXPECT_EQ(h.Logs().Count("has no capacity"), 1);
}

TEST_F(InventoryTest, GoodsArriveThroughTheEntranceAndAreReportedOnce) {
  Load();
  auto* pot = h.Find("Canvas/Pot")->GetComponent<ItemEntersInventory>();
  int arrivals = 0;
  pot->finishEvent.AddListener([&] { ++arrivals; });
  pot->Enter(h.Find("Canvas/Goods/G1")->GetTransform());
  h.Seconds(0.12);
  EXPECT_EQ(Played().back(), "chuxian");
  h.Seconds(0.12);
  // At 0.24 s G1 is already a child of Inner and rests at its origin, but the report is still to
  // come. By 0.54 s it has been reported and the object is gone, so reaching Inner and arriving
  // for the listeners are two separate moments.
  EXPECT_EQ(h.FindAny("Canvas/Pot/Inner/G1")->GetTransform()->LocalPosition(), Vec3{});
  EXPECT_EQ(arrivals, 0);
  h.Seconds(0.3);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(h.FindAny("Canvas/Pot/Inner/G1"), nullptr);

  // Next goods while the previous are on their way: those vanish at once, one report.
  pot->Enter(h.Find("Canvas/Goods/G2")->GetTransform());
  h.Seconds(0.05);
  pot->Enter(h.Find("Canvas/Goods/G3")->GetTransform());
  // G1 made the first report; the second is for G2, cut short by G3 and reported inside the Enter
  // call, with no frame in between.
  EXPECT_EQ(arrivals, 2);
  // Next goods within 0.3 s of an arrival: those vanish at once, reported there and not again.
  h.Seconds(0.25);
  EXPECT_NE(h.FindAny("Canvas/Pot/Inner/G3"), nullptr);
  pot->Enter(h.Find("Canvas/Goods/G4")->GetTransform());
  EXPECT_EQ(arrivals, 3);
  h.Seconds(1);
  // Four goods give four reports. If the wait that G4 cut short still reported G3, the count would
  // be 5.
  EXPECT_EQ(arrivals, 4);
}

TEST_F(InventoryTest, TouchedGoodsFillTheBarAndAllTouchedMovesTheSequences) {
  Load();
  auto* touch = h.Find("Canvas/Touch")->GetComponent<ItemDrag2Trigger>();
  auto* seq = h.Find("Canvas/Seq")->GetComponent<UIInteractiveManager>();
  std::vector<float> shares;
  touch->CompletionChangeEvent.AddListener([&](float v) { shares.push_back(v); });
  // Goods count as touched once their BoxCollider is gone. G2 is one of four, hence the share of
  // 0.25 below.
  DestroyNow(h.Find("Canvas/Goods/G2")->GetComponent<BoxCollider>());
  touch->FinishCheck();
  // This 0.25 is seconds, time for the bar to reach the new value; it merely equals the share.
  h.Seconds(0.25);
  ASSERT_EQ(shares, std::vector<float>{0.25f});
  EXPECT_NEAR(ProgressBar::Instance()->slider->Value(), 0.25f, 1e-4);
  EXPECT_EQ(seq->currentIndex, 0);
  for (const char* g : {"Canvas/Goods/G1", "Canvas/Goods/G3"}) DestroyNow(h.Find(g)->GetComponent<BoxCollider>());
  // G4 is destroyed whole rather than losing its collider, and must count as touched too.
  // Otherwise the share would stop at 3 / 4 and the sequence would not move.
  DestroyNow(h.Find("Canvas/Goods/G4"));
  touch->FinishCheck();
  EXPECT_EQ(shares.back(), 1);
  EXPECT_EQ(seq->currentIndex, 1);
}

TEST_F(InventoryTest, NoGoodsCountsAsCompleteAndMissingPartsLogOnce) {
  Load(false);
  auto* none = h.Find("Canvas/TouchNone")->GetComponent<ItemDrag2Trigger>();
  std::vector<float> shares;
  none->CompletionChangeEvent.AddListener([&](float v) { shares.push_back(v); });
  none->FinishCheck();
  none->FinishCheck();
  // TouchNone has no GoodsArray, so its share is set to 1 rather than worked out as 0 / 0.
  // Completion is not remembered between calls: both calls report 1, and both move Seq, from 0 to
  // 2.
  EXPECT_EQ(shares, (std::vector<float>{1, 1}));
  EXPECT_EQ(none->completion, 1);
  EXPECT_EQ(h.Find("Canvas/Seq")->GetComponent<UIInteractiveManager>()->currentIndex, 2);
  EXPECT_EQ(h.Logs().Count("ItemDrag2Trigger: no ProgressBar"), 1);
  // An inventory step whose container takes no goods in hears nothing, said once.
  EXPECT_EQ(h.Logs().Count("has no Inventory with ItemEntersInventory"), 1);
}

TEST_F(InventoryTest, CarryingCompletesWithTheLastArrivalOnceAndFullJarsFinish) {
  Load();
  auto* baking = h.Find("Canvas/Baking")->GetComponent<ItemDrag2Inventory>();
  auto* oven = h.Find("Canvas/Oven")->GetComponent<ItemEntersInventory>();
  auto* seq = h.Find("Canvas/Seq")->GetComponent<UIInteractiveManager>();
  int done = 0;
  baking->finEvent.AddListener([&] { ++done; });
  oven->Enter(h.Find("Canvas/Shelf/Bun1")->GetTransform());
  // Taking goods in and reporting them needs a little over half a second, so 0.6 s lets the first
  // bun finish before the second enters and cuts nothing short.
  h.Seconds(0.6);
  EXPECT_EQ(done, 0);
  oven->Enter(h.Find("Canvas/Shelf/Bun2")->GetTransform());
  h.Seconds(0.6);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(seq->currentIndex, 1);
  std::vector<std::string> played = Played();
  EXPECT_EQ(std::count(played.begin(), played.end(), "hecai"), 1);
  // Unbound after completing: later arrivals move nothing.
  oven->Enter(h.Find("Canvas/Goods/G1")->GetTransform());
  h.Seconds(0.6);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(seq->currentIndex, 1);

  auto* jars = h.Find("Canvas/Jars")->GetComponent<ItemDrag2InventoryType2>();
  int full = 0;
  jars->finEvent.AddListener([&] { ++full; });
  auto* a = h.Find("Canvas/JarA")->GetComponent<ItemInventory>();
  auto* b = h.Find("Canvas/JarB")->GetComponent<ItemInventory>();
  // JarB takes one item and JarA two. Filling JarB first and JarA to one of two shows that a
  // single full jar is not enough; the event comes with the item that fills the last one.
  b->AddItem();
  a->AddItem();
  EXPECT_EQ(full, 0);
  a->AddItem();
  EXPECT_EQ(full, 1);
}
