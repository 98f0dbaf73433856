#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/PointerDown.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "tests/src/interaction/InteractionScene.h"
#include "tests/src/interaction/RoadTypes.h"

namespace {

class RoadTest : public ::testing::Test {
 protected:
  static HarnessOptions Options() {
    RegisterRoadTypes();
    Journal().clear();
    return {};
  }
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneFile(InteractionFixture("road.json"), "Road"));
    h.Frame();
    // The sequencer started step 1, which armed the item.
    ASSERT_EQ(Journal().back(), "Step1 Play");
    Journal().clear();
    item = h.FindAny("Item")->GetComponent<DragItem>();
    trigger = h.FindAny("Item/Trigger")->GetComponent<ItemActionTrigger>();
    steps = h.Find("Canvas/Steps")->GetComponent<UIInteractiveManager>();
    a = h.Find("Canvas/TargetA");
    b = h.Find("Canvas/TargetB");
  }
  SceneObject* Arrow() { return h.FindAny("Canvas/Guide/Arrow"); }
  bool HitByRays(Vec3 world) {
    std::vector<RaycastHit> hits;
    EventSystem::RaycastAll(ScreenOf(world), hits);
    for (auto& hit : hits)
      if (hit.object && (hit.object.Get() == item->GetObject() || hit.object->GetTransform()->IsChildOf(item->GetTransform())))
        return true;
    return false;
  }

  PlayHarness h{Options()};
  DragItem* item = nullptr;
  ItemActionTrigger* trigger = nullptr;
  UIInteractiveManager* steps = nullptr;
  SceneObject* a = nullptr;
  SceneObject* b = nullptr;
};

}  // namespace

TEST_F(RoadTest, OneStepFromPressToTheNextStepAndTheEnd) {
  // Armed before its own first frame: still one press handler bound.
  EXPECT_TRUE(item->isActive);
  EXPECT_EQ(item->GetObject()->GetComponent<PointerDown>()->trigger.ListenerCount(), 1u);
  Vec3 home = WorldOf(item->GetObject());
  Audio::Silent()->ClearEvents();

  // The press lands on the child icon and bubbles to the item.
  ASSERT_TRUE(h.Press("Canvas/Shelf/Item/Icon"));
  EXPECT_EQ(Played(), std::vector<std::string>{"click_btn"});
  EXPECT_TRUE(item->isPickUp);
  EXPECT_TRUE(trigger->isActive);
  EXPECT_FALSE(Shown(h.FindAny("Item/Icon")));
  EXPECT_TRUE(Shown(h.FindAny("Item/DragPicture")));
  ASSERT_TRUE(Shown(Arrow()));
  EXPECT_EQ(WorldOf(Arrow()), WorldOf(a));  // the nearest target

  // Carried on top of everything, taking no rays.
  h.DragTo(ScreenOf({-3, -0.5f, 0}), 8);
  EXPECT_NEAR(WorldOf(item->GetObject()).x, -3, 1e-3);
  EXPECT_NEAR(WorldOf(item->GetObject()).y, -0.5f, 1e-3);
  Canvas* own = item->GetObject()->GetComponent<Canvas>();
  EXPECT_TRUE(own->overrideSorting);
  EXPECT_EQ(own->sortingOrder, 88);
  EXPECT_EQ(item->GetTransform()->Parent(), h.Find("Canvas")->GetTransform());
  EXPECT_FALSE(HitByRays(WorldOf(item->GetObject())));
  EXPECT_TRUE(Journal().empty());
  ASSERT_TRUE(h.SaveFrame("road_mid_drag.png"));

  // Reaching A: the message with the item, the trigger's event, the drop animation, then removal.
  h.DragTo(ScreenOf(WorldOf(a) + Vec3{0.2f, -0.2f, 0}), 4);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"MsgA ActionStart Item", "Reached TargetA", "TargetA AnimPlay Item targets=2"}));
  EXPECT_TRUE(h.Logs().Contains("distance:"));
  ASSERT_EQ(trigger->targetTrans.size(), 1u);
  EXPECT_EQ(trigger->targetTrans[0].Get(), b->GetTransform());
  ASSERT_EQ(trigger->msgTargetGOs.size(), 1u);
  EXPECT_EQ(trigger->msgTargetGOs[0]->Name(), "MsgB");
  EXPECT_TRUE(item->isInAction);
  EXPECT_FALSE(own->overrideSorting);
  EXPECT_FALSE(Shown(Arrow()));  // the drop animation ended the hint
  // In action it does not follow the finger.
  Vec3 held = WorldOf(item->GetObject());
  h.MoveTo(ScreenOf({0, 0, 0}));
  EXPECT_EQ(WorldOf(item->GetObject()), held);

  // Handed back after 1 s: re-armed with the hint at B, following the finger again.
  h.Seconds(0.9);
  EXPECT_TRUE(item->isInAction);
  h.Seconds(0.15);
  EXPECT_FALSE(item->isInAction);
  EXPECT_TRUE(trigger->isActive);
  ASSERT_TRUE(Shown(Arrow()));
  EXPECT_EQ(WorldOf(Arrow()), WorldOf(b));
  h.MoveTo(ScreenOf({1, 0, 0}));
  EXPECT_NEAR(WorldOf(item->GetObject()).x, 1, 1e-3);

  // Reaching B, the last one.
  h.DragTo(ScreenOf(WorldOf(b)), 4);
  EXPECT_EQ(Journal().back(), "TargetB AnimPlay Item targets=1");
  EXPECT_EQ(Journal()[Journal().size() - 3], "MsgB ActionStart Item");
  EXPECT_TRUE(trigger->targetTrans.empty());
  EXPECT_EQ(steps->currentIndex, 0);

  // After the reaction: home in 0.2 s; the finish goes out as the way home starts.
  h.Seconds(1.05);
  EXPECT_TRUE(h.Logs().ContainsExact("count = 0"));
  EXPECT_TRUE(item->isFinish);
  EXPECT_FALSE(item->isActive);
  EXPECT_EQ(steps->currentIndex, 1);
  EXPECT_EQ(Journal().back(), "Step2 Play");
  EXPECT_GT(Vec3::Distance(WorldOf(item->GetObject()), home), 0.5f);
  h.Seconds(0.25);
  EXPECT_LT(Vec3::Distance(WorldOf(item->GetObject()), home), 1e-3f);
  EXPECT_EQ(item->GetTransform()->Parent(), h.Find("Canvas/Shelf")->GetTransform());
  EXPECT_TRUE(Shown(h.FindAny("Item/Icon")));
  EXPECT_FALSE(Shown(h.FindAny("Item/DragPicture")));
  h.Release();
  EXPECT_FALSE(steps->isFinish);

  // Step 2 waits 0.5 s, then the sequence ends: the success sound, the star, the mark.
  Audio::Silent()->ClearEvents();
  h.Seconds(0.3);
  EXPECT_TRUE(steps->isFinish);
  EXPECT_FALSE(steps->isPlaying());
  EXPECT_EQ(Played(), (std::vector<std::string>{"xiaochenggong", "daojuchuxian"}));
  SceneObject* star = h.Find("Canvas/Star(Clone)");
  ASSERT_NE(star, nullptr);
  EXPECT_FLOAT_EQ(WorldOf(star).z, -1);
  EXPECT_NEAR(WorldOf(star).x, WorldOf(steps->GetObject()).x, 1e-4);
  // Three reward stars pop up and fly into the mark's parent; the mark shows 2 s later.
  EXPECT_EQ(Audio::Silent()->PlayCount("daojuchuxian"), 1);
  h.Seconds(0.1);
  int flying = 0;
  for (auto& child : h.Find("Canvas")->Children())
    if (child->Name() == "FlyingStar" && child->ActiveInHierarchy()) ++flying;
  EXPECT_EQ(flying, 3);
  h.Seconds(0.5);
  ASSERT_TRUE(h.SaveFrame("road_finish.png"));
  EXPECT_FALSE(Shown(h.FindAny("Canvas/Mark")));
  h.Seconds(1.5);
  EXPECT_TRUE(Shown(h.FindAny("Canvas/Mark")));
  h.Seconds(3);
  EXPECT_EQ(h.Find("Canvas/Star(Clone)"), nullptr);

  // A finished item shakes with the error sound and stays put.
  Audio::Silent()->ClearEvents();
  ASSERT_TRUE(h.Press("Canvas/Shelf/Item/Icon"));
  EXPECT_EQ(Played(), (std::vector<std::string>{"click_btn", "错误音"}));
  h.DragTo(ScreenOf({0, 0, 0}), 4);
  h.Release();
  EXPECT_LT(Vec3::Distance(WorldOf(item->GetObject()), home), 1e-3f);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

TEST_F(RoadTest, ReleaseAwayFromTargetsGoesHomeUnfinished) {
  Vec3 home = WorldOf(item->GetObject());
  ASSERT_TRUE(h.Press("Canvas/Shelf/Item/Icon"));
  h.DragTo(ScreenOf({0, -1, 0}), 8);
  h.Release();
  EXPECT_FALSE(item->isPickUp);
  EXPECT_FALSE(trigger->isActive);
  EXPECT_TRUE(item->isBackHomeAniming);
  EXPECT_TRUE(item->GetObject()->GetComponent<CanvasGroup>()->blocksRaycasts);
  h.Seconds(0.25);
  EXPECT_LT(Vec3::Distance(WorldOf(item->GetObject()), home), 1e-3f);
  EXPECT_FALSE(item->isBackHomeAniming);
  EXPECT_FALSE(item->isFinish);
  EXPECT_TRUE(item->isActive);
  EXPECT_EQ(trigger->targetTrans.size(), 2u);
  EXPECT_EQ(steps->currentIndex, 0);
  EXPECT_TRUE(Journal().empty());
  // Armed as before: the next press lifts it again.
  ASSERT_TRUE(h.Press("Canvas/Shelf/Item/Icon"));
  EXPECT_TRUE(item->isPickUp);
}
