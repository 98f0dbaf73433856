/*
 * Exercises the small core helpers in a running harness: singletons, objects kept across scenes,
 * name lookup, prefab creation, get-or-add, array tools and timed destruction. Each test gets a
 * new Harness over the fixture assets and judges results by live objects, object counts and the
 * harness log. Scene changes and timed destruction need frames to pass, so those tests step the
 * harness before they look again.
 */
#include <gtest/gtest.h>

#include "engine/host/Harness.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "src/core/ArrayTools.h"
#include "src/core/CoreModule.h"
#include "src/core/DestroyByTime.h"
#include "src/core/GameObjectSelecter.h"
#include "src/core/GameObjectTools.h"
#include "src/core/LimitExec.h"
#include "src/core/LoopExec.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/Point.h"

namespace {

HarnessOptions Fixture() {
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/game_core/assets";
  return o;
}

class FoundationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGameCore();
    h = std::make_unique<Harness>(Fixture());
    ASSERT_TRUE(h->RunBuildList());
  }
  // Held by pointer so that the harness is built inside SetUp, after InstallGameCore; a plain
  // member would be constructed before SetUp runs.
  std::unique_ptr<Harness> h;
};

}  // namespace

TEST_F(FoundationTest, SingletonIsMadeOnFirstUseAndAgainAfterASceneChange) {
  LoopExec* first = LoopExec::Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "(singleton) LoopExec");
  EXPECT_EQ(LoopExec::Instance(), first);
  Scenes::Load("B");
  h->Frame();
  LoopExec* second = LoopExec::Instance();
  // The new pointer is not compared with the first, since a freed address may be handed out again;
  // the count of one is the firm check.
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(CountComponents<LoopExec>(), 1);
  // Two placed in a scene: one of them serves and no third is made.
  SceneObject::Create("x")->AddComponent<LimitExec>();
  SceneObject::Create("y")->AddComponent<LimitExec>();
  EXPECT_TRUE(LimitExec::Instance());
  EXPECT_EQ(CountComponents<LimitExec>(), 2);
}

TEST_F(FoundationTest, DontDestoryGOKeepsTheFirstOfAKey) {
  Ref<SceneObject> keeper(h->Find("Keeper"));
  Scenes::Load("B");
  h->Frame();
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(h->Logs().Contains("重复的DontDestoryGOmusic"));
  int keepers = 0;
  ForEachObject([&](SceneObject* o) { keepers += o->Name() == "Keeper"; return true; }, true);
  h->Frame();
  keepers = 0;
  ForEachObject([&](SceneObject* o) { keepers += o->Name() == "Keeper"; return true; }, true);
  EXPECT_EQ(keepers, 1);
}

TEST_F(FoundationTest, CreateEntityAndFinders) {
  Transform* panel = h->Find("Panel")->GetTransform();
  SceneObject* star = GameObjectTools::CreateEntity("Star", panel);
  ASSERT_TRUE(star);
  EXPECT_EQ(star->Name(), "Star");
  EXPECT_EQ(star->GetTransform()->LocalPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(star->GetTransform()->LocalScale(), Vec3(1, 1, 1));
  EXPECT_NEAR(star->GetTransform()->LocalEulerAngles().z, 45, 1e-3);
  EXPECT_EQ(GameObjectTools::CreateEntity("Nope", panel), nullptr);
  EXPECT_TRUE(h->Logs().ContainsError("不存在的prefab"));

  EXPECT_EQ(GameObjectSelecter::FindButton("Play"), h->Find("Play_btn"));  // Play_Button, Play_Btn, Play_button, Play_btn
  // The first word matches whatever its case, here Item1_a and ITEM2_a, while FindChild below is
  // exact, so OTHER does not find Other.
  auto kept = MethodExtensionForTransform::FindAllChildWith(panel, "item", "_a");
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0]->Name(), "Item1_a");
  EXPECT_EQ(kept[1]->Name(), "ITEM2_a");
  EXPECT_EQ(TransformSelecter::FindChild(panel, "OTHER"), nullptr);
  EXPECT_EQ(TransformSelecter::FindChild(panel, "Other")->Name(), "Other");

  std::vector<SceneObject*> items = {h->Find("Play_btn"), h->Find("play_Button"), star};
  // The number is the index to leave on: 2 keeps the star and switches Play_btn off, and -1 fits
  // no entry, so the star goes off too.
  GameObjectTools::SetActive(items, 2);
  EXPECT_FALSE(items[0]->ActiveSelf());
  EXPECT_TRUE(items[2]->ActiveSelf());
  GameObjectTools::SetActive(items, -1);
  EXPECT_FALSE(items[2]->ActiveSelf());
  Ref<SceneObject> starRef(star);
  GameObjectTools::Destroy(std::vector<Component*>{nullptr, star->GetTransform()});  // absent entries skipped
  EXPECT_FALSE(starRef);
}

// Get-or-add on an absent object logs one line naming the type and hands back nothing.
TEST_F(FoundationTest, GetOrAddComponentOnAnAbsentObjectLogsTheType) {
  SceneObject* live = SceneObject::Create("Live");
  DestroyByTime* added = MethodExtensionForEngine::GetOrAddComponent<DestroyByTime>(live);
  ASSERT_TRUE(added);
  EXPECT_EQ(MethodExtensionForEngine::GetOrAddComponent<DestroyByTime>(live), added);
  SceneObject* gone = SceneObject::Create("Gone");
  Destroy(gone);  // absent from now, freed at the end of the frame
  // The cast gives both entries the type SceneObject*; with a bare nullptr the type of the list
  // could not be deduced.
  for (SceneObject* absent : {static_cast<SceneObject*>(nullptr), gone})
    EXPECT_EQ(MethodExtensionForEngine::GetOrAddComponent<DestroyByTime>(absent), nullptr);
  EXPECT_EQ(h->Logs().Count("the object is absent__type:DestroyByTime"), 2);
}

TEST_F(FoundationTest, ArrayToolsPicksAndSorts) {
  // Asking for 3 of 2 entries gives both, each once. Their order is random, so the result is
  // sorted before the comparison.
  auto two = ArrayTools::GetRandomItem(std::vector<int>{1, 2}, 3);
  std::sort(two.begin(), two.end());
  EXPECT_EQ(two, (std::vector<int>{1, 2}));
  EXPECT_TRUE(ArrayTools::GetRandomItem(std::vector<int>{1, 2}, 0).empty());
  SceneObject* a = SceneObject::Create("b");
  SceneObject* b = SceneObject::Create("a");
  SceneObject* c = SceneObject::Create("b");
  // Objects are ordered by their names, not by the variables: b is named "a" and comes first,
  // while a and c are both named "b".
  auto sorted = ArrayTools::Sort(std::vector<SceneObject*>{a, b, c});
  EXPECT_EQ(sorted, (std::vector<SceneObject*>{b, a, c}));  // the first of equal entries stays first
  EXPECT_EQ(ArrayTools::Sort(std::vector<std::string>{"换装", "b", "B"}), (std::vector<std::string>{"B", "b", "换装"}));
  EXPECT_EQ(ArrayTools::Sort(std::vector<int>{3, 1, 2}), (std::vector<int>{3, 1, 2}));
  // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, and the hash fits 2 * 10000 + 4 =
  // 20004.
  Point p(2.5f, 3.5f);
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.y, 4);
  EXPECT_EQ(p.GetHashCode(), 20004);
}

TEST_F(FoundationTest, DestroyByTimeUsesTheValueSetAfterAdding) {
  SceneObject* o = SceneObject::Create("Fx");
  // The value is set after AddComponent has returned, so it counts only if the component reads it
  // later, on its first frame. The object then lives at 0.45 s and is gone by 0.55 s.
  o->AddComponent<DestroyByTime>()->time = 0.5f;
  Ref<SceneObject> ref(o);
  h->Frame();  // first frame schedules
  h->Seconds(0.45);
  EXPECT_TRUE(ref);
  h->Seconds(0.1);
  EXPECT_FALSE(ref);
}
