#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/interaction/drags/DragItem.h"
#include "src/scenes/pethouse/CanTingGameManager.h"
#include "src/scenes/pethouse/CanTingPetCtrl.h"
#include "src/scenes/pethouse/ChongMove.h"
#include "src/scenes/pethouse/SaoBaAnim.h"
#include "src/scenes/pethouse/ShaoZiFoodInAnim.h"
#include "src/scenes/pethouse/ShaoZiManager.h"
#include "tests/play/PetHousePlay.h"
#include "tests/play/SoakWatch.h"

// The shipped kitchen reached from the house map: the tidy-up (broom, tweezers and insect, three
// spoonfuls), then five servings of wrong and right packages, feeding and stars, then the bubble.
namespace {

using namespace play;

constexpr const char* kC = "Canvas/";

bool Within(const engine::SceneObject* o, const engine::SceneObject* holder) {
  for (; o; o = o->Parent())
    if (o == holder) return true;
  return false;
}

float Alpha(engine::SceneObject* o) {
  auto* g = o->GetComponent<CanvasGroup>();
  return g ? g->Alpha() : 1;
}

class KitchenTest : public ::testing::TestWithParam<int> {
 protected:
  void Enter(int pet) {
    EnterFromHouse(h, pet, "KitchenBtn", "厨房");
    h.Seconds(1.2);
  }

  CanTingGameManager* Kitchen() { return h.FindAny("CanTing")->GetComponent<CanTingGameManager>(); }
  DragItem* Item(const std::string& path) { return h.FindAny(kC + path)->GetComponent<DragItem>(); }

  // Presses an item's icon and carries it over the targets in turn, holding a moment on each.
  void Carry(const std::string& item, const std::vector<std::string>& targets, int hold = 3) {
    SCOPED_TRACE(item);
    DragItem* drag = Item(item);
    ASSERT_TRUE(FramesUntil(h, [&] { return drag->isActive; }, 4));
    ASSERT_TRUE(h.Press(kC + item + "/Icon"));
    for (const auto& t : targets) {
      ASSERT_TRUE(h.DragTo(kC + t, 10)) << t;
      h.Frames(hold);
    }
    h.Release();
  }

  void Opening() {
    // The broom over the crumbs: four sweeps, the crumbs gone, the broom home and done.
    auto* heap = h.FindAny("Canvas/Crumbs")->GetComponent<SaoBaAnim>();
    const Vec3 holder = heap->saoBaRotateSlot->Position();
    Carry("Broom", {"Crumbs"});
    h.Seconds(1);
    EXPECT_NE(heap->saoBaRotateSlot->Position().x, holder.x) << "the holder travels while sweeping";
    h.Seconds(1.6);
    EXPECT_EQ(Count("shua"), 4);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Alpha(h.FindAny("Canvas/Crumbs/Crumb" + std::to_string(i))), 0);
    ASSERT_TRUE(FramesUntil(h, [&] { return Item("Broom")->isFinish; }, 2));

    // The tweezers: a press on the hand, the insect picked up (it screams, the arms close) and
    // carried into the jar.
    h.Seconds(0.5);
    ASSERT_TRUE(h.Press("Canvas/TweezersHand"));
    h.Frames(2);
    ASSERT_TRUE(h.DragTo("Canvas/Insects/Insect", 10));
    h.Frames(4);
    EXPECT_EQ(Count("虫子惨叫"), 1);
    EXPECT_TRUE(h.Logs().ContainsExact("AnimPlay"));
    ASSERT_TRUE(h.DragTo("Canvas/Jar", 10));
    h.Frames(6);
    h.Release();
    h.Seconds(1);

    // Three spoonfuls from the pot to the pet, then the spoon goes home.
    auto* pot = h.FindAny("Canvas/Pot")->GetComponent<ShaoZiFoodInAnim>();
    for (int trip = 0; trip < 3; ++trip) {
      SCOPED_TRACE(trip);
      Carry("Spoon", {"Pot"});
      h.Seconds(0.4);
      Carry("Spoon", {"SpoonMouth"});
      h.Seconds(2.6);
    }
    EXPECT_EQ(pot->index, 3);
    EXPECT_EQ(h.FindAny("Canvas/Spoon")->GetComponent<ShaoZiManager>()->count, 3);
    ASSERT_TRUE(FramesUntil(h, [&] { return Item("Spoon")->isFinish; }, 2));
  }

  PlayHarness h;
};

}  // namespace

TEST_P(KitchenTest, TidyUpFiveServingsAndTheBubble) {
  const int pet = GetParam();
  Enter(pet);
  Opening();
  CanTingGameManager* m = Kitchen();
  EXPECT_EQ(m->isDog, pet < 2);
  EXPECT_EQ(Shown(h, "Canvas/Thought/Dog"), pet < 2);
  EXPECT_EQ(Shown(h, "Canvas/Thought/Cat"), pet >= 2);
  DragItem* food = m->shiWuDragItem.Get();
  CanTingPetCtrl* puppet = CanTingPetCtrl::Instance.Get();
  ASSERT_TRUE(puppet);
  EXPECT_EQ(puppet->GetObject()->Name(), "Pet" + std::to_string(pet));
  Slider* bar = ProgressBar::Instance()->slider.Get();

  for (int serving = 0; serving < CanTingGameManager::kServings; ++serving) {
    SCOPED_TRACE(serving);
    ASSERT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, "Canvas/Packages"); }, 3));
    EXPECT_TRUE(DisplayShowing(h, "Canvas/Thought"));
    const std::string wanted = m->foodName;
    EXPECT_TRUE(Shown(h, std::string("Canvas/Thought/") + (pet < 2 ? "Dog/" : "Cat/") + wanted));
    h.Seconds(0.6);

    // A wrong package: the pet is unhappy, its food still lands in the bowl, the bowl's food
    // stays locked and shakes with the error sound when pressed.
    std::string wrong;
    for (const auto& ref : m->dragItems)
      if (ref->GetObject()->Name() != wanted) wrong = ref->GetObject()->Name();
    int errors = Count("错误音");
    Carry("Packages/" + wrong, {"Bowl"});
    h.Frames(2);
    EXPECT_EQ(puppet->animType, CanTingPetCtrl::CanTingPetAnimType::unhappy);
    EXPECT_EQ(Count("错误音"), errors + 1);
    h.Seconds(0.3);
    EXPECT_TRUE(Shown(h, "Canvas/Bowl/Foods/" + wrong));
    EXPECT_EQ(Count("6食物入碗"), 2 * serving + 1);
    h.Seconds(0.6);
    EXPECT_FALSE(food->isActive);
    // The locked food answers a press with the shake and the error sound, and nothing else catches
    // it (the package that came home into the hidden panel last serving kept its size).
    const int pours = Count("6食物入碗");
    ASSERT_TRUE(h.Tap("Canvas/Bowl/FoodItem/Icon"));
    h.Seconds(0.5);
    EXPECT_EQ(Count("错误音"), errors + 2);
    EXPECT_EQ(Count("6食物入碗"), pours) << "a press on the bowl pours nothing";

    // The right package: joy, the panel hides at once, the bubble 0.8 s later with the happy sound,
    // and the hand loops from the food to the pet.
    const int happy = Count("7宠物开心");
    Carry("Packages/" + wanted, {"Bowl"});
    h.Frames(2);
    EXPECT_EQ(puppet->animType, CanTingPetCtrl::CanTingPetAnimType::happy);
    EXPECT_FALSE(DisplayShowing(h, "Canvas/Packages"));
    EXPECT_TRUE(DisplayShowing(h, "Canvas/Thought"));
    h.Seconds(0.5);
    EXPECT_TRUE(DisplayShowing(h, "Canvas/Thought"));
    h.Seconds(0.35);
    EXPECT_FALSE(DisplayShowing(h, "Canvas/Thought"));
    EXPECT_EQ(Count("7宠物开心"), happy + 1);
    EXPECT_TRUE(food->isActive);
    EXPECT_TRUE(Shown(h, "Canvas/Bowl/Foods/" + wanted));
    EXPECT_FALSE(Shown(h, "Canvas/Bowl/Foods/" + wrong));

    // The food to the mouth: the shown pet eats ("吃东西" three times), the bowl empties.
    const int bites = Count("吃东西");
    Carry("Bowl/FoodItem", {"Mouth"});
    h.Frames(2);
    EXPECT_EQ(puppet->animType, CanTingPetCtrl::CanTingPetAnimType::eat);
    h.Seconds(1.2);
    EXPECT_EQ(Count("吃东西"), bites + 3);
    h.Seconds(0.5);
    EXPECT_FALSE(Shown(h, "Canvas/Bowl/Foods/" + wanted));

    // Five stars drop 2 s after the meal; each tap flies one to the bar, a double tap counts once.
    h.Seconds(1.6);
    h.Seconds(1);
    auto* stars = m->canTingJianXingXingGame.Get();
    for (int i = 0; i < 5; ++i) {
      const std::string star = "Canvas/Stars/Star" + std::to_string(i);
      ASSERT_TRUE(h.Tap(star)) << i;
      if (i == 0) {
        h.Frames(10);
        h.Tap(h.ScreenPointOf(star));
      }
      h.Seconds(1.3);
      EXPECT_EQ(stars->score, serving * 5 + i + 1);
      EXPECT_NEAR(bar->Value(), (serving * 5 + i + 1) / 25.0f, 1e-4);
    }
    h.Seconds(1);
    EXPECT_EQ(m->score, serving + 1);
    EXPECT_EQ(DisplayShowing(h, "Canvas/ProgressBar"), serving < 4) << "the bar hides only at 25 of 25";
  }
  EXPECT_EQ(Count("8通关"), 1);
  EXPECT_TRUE(DisplayShowing(h, "Canvas/XiangFaKuang/LianGeOffer"));
  EXPECT_TRUE(DisplayShowing(h, "Canvas/XiangFaKuang/GardenOffer"));
  h.Seconds(1);
  for (const char* offer : {"LianGeOffer", "GardenOffer"})
    EXPECT_FALSE(Overlap(h.Find(std::string("Canvas/XiangFaKuang/") + offer), h.Find("Canvas/Pets"))) << offer << " covers the pet";
  // Nothing of the room lies on an offer's cloud, above it or below (the fullness paws went with the
  // tidy-up's tools): only the wall and the floor behind it.
  for (const char* offer : {"LianGeOffer", "GardenOffer"}) {
    SceneObject* cloud = h.Find(std::string("Canvas/XiangFaKuang/") + offer);
    std::string on;
    for (auto* image : h.Find("Canvas")->GetComponentsInChildren<engine::Image>()) {
      SceneObject* o = image->GetObject();
      const engine::Rect r = OnScreen(o);
      if (Within(o, cloud) || !o->ActiveInHierarchy() || SeenAlpha(o) * image->GetColor().a < 0.3f) continue;
      if (r.width >= 0.5f * engine::Screen::Width() || !r.Overlaps(OnScreen(cloud))) continue;
      if (o->Name() != "Tiles" && o->Name() != "Wall" && !Within(o, h.Find("Canvas/Pets"))) on += o->Name() + " ";
    }
    EXPECT_EQ(on, "") << offer;
  }
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// What a child sees in the bowl: nothing before a package is poured, the food of the package poured,
// and nothing again once the pet has eaten it, serving after serving.
TEST_P(KitchenTest, TheBowlShowsOnlyWhatWasPouredIntoIt) {
  // The food pictures seen in the bowl, the one to carry to the pet included.
  auto seen = [&] {
    std::set<std::string> out;
    for (auto* image : h.Find("Canvas/Bowl")->GetComponentsInChildren<Image>()) {
      SceneObject* o = image->GetObject();
      if (o->Name() == "Bowl" || o->Name() == "Icon" || SeenAlpha(o) * image->GetColor().a < 0.05f) continue;
      out.insert(o->Name());
    }
    return out;
  };
  using Names = std::set<std::string>;
  Enter(GetParam());
  EXPECT_EQ(seen(), Names{}) << "in the tidy-up";
  Opening();
  CanTingGameManager* m = Kitchen();
  for (int serving = 0; serving < 2; ++serving) {
    SCOPED_TRACE(serving);
    ASSERT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, "Canvas/Packages"); }, 3));
    h.Seconds(0.6);
    const std::string wanted = m->foodName;
    EXPECT_EQ(seen(), Names{}) << "before anything is dropped, with " << wanted << " wished for";
    std::string wrong;
    for (const auto& ref : m->dragItems)
      if (ref->GetObject()->Name() != wanted) wrong = ref->GetObject()->Name();
    Carry("Packages/" + wrong, {"Bowl"});
    h.Seconds(1);
    EXPECT_EQ(seen(), Names{wrong}) << "after the wrong package";
    Carry("Packages/" + wanted, {"Bowl"});
    h.Seconds(1.2);
    EXPECT_EQ(seen(), Names{wanted}) << "after the right package";
    Carry("Bowl/FoodItem", {"Mouth"});
    h.Seconds(1.7);
    EXPECT_EQ(seen(), Names{}) << "eaten";
    h.Seconds(2.6);
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(h.Tap("Canvas/Stars/Star" + std::to_string(i))) << i;
      h.Seconds(1.3);
      EXPECT_EQ(seen(), Names{}) << "while the stars are collected";
    }
  }
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pets, KitchenTest, ::testing::Values(0, 2));

TEST_P(KitchenTest, ABroomWithoutItsOptionalsTiltsInPlaceAndAnInsectPutDownWalksItsFirstWayAgain) {
  Enter(GetParam());
  auto* heap = h.FindAny("Canvas/Crumbs")->GetComponent<SaoBaAnim>();
  heap->saoBaPos.Reset();
  heap->boQi.Reset();
  const Vec3 holder = heap->saoBaRotateSlot->Position();
  const Vec3 pan = h.FindAny("Canvas/Dustpan")->GetTransform()->Position();
  Carry("Broom", {"Crumbs"});
  h.Seconds(1);
  EXPECT_EQ(heap->saoBaRotateSlot->Position(), holder);
  EXPECT_NE(heap->saoBaRotateSlot->LocalEulerAngles().z, 0) << "it tilts while sweeping";
  h.Seconds(1.5);
  EXPECT_EQ(h.FindAny("Canvas/Dustpan")->GetTransform()->Position(), pan);
  EXPECT_EQ(Count("shua"), 4);

  // The insect walks towards its start end first; put down on its way back, it turns to that end again.
  auto* bug = h.FindAny("Canvas/Insects/Insect")->GetComponent<ChongMove>();
  ASSERT_TRUE(bug->StartLeft);
  h.Seconds(3.2);  // past its first leg (2 to 3 s): now heading for endX
  const float x = bug->GetTransform()->LocalPosition().x;
  bug->PickUp();
  h.Seconds(0.5);
  EXPECT_EQ(bug->GetTransform()->LocalPosition().x, x) << "held still while picked up";
  bug->PickDown();
  h.Seconds(0.5);
  EXPECT_GT(bug->GetTransform()->LocalPosition().x, x) << "walking towards startX again";
}

namespace {
class KitchenTidyUp : public KitchenTest {};
class KitchenStars : public KitchenTest {};
}  // namespace

// A child double-taps each star and goes straight on to the next: a star on its way to the bar, over
// the next one, lets that tap through to it, so the five are taken by five double taps and the serving
// goes on at once.
TEST_F(KitchenStars, EachStarTakesItsOwnDoubleTapWhileTheOneBeforeFliesOverIt) {
  for (auto [w, hgt] : {std::pair{1024, 768}, std::pair{1334, 750}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    h.Restart();
    h.SetScreenSize(w, hgt);
    Enter(0);
    Opening();
    CanTingGameManager* m = Kitchen();
    ASSERT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, "Canvas/Packages"); }, 3));
    h.Seconds(0.6);
    Carry("Packages/" + m->foodName, {"Bowl"});
    h.Seconds(1.2);
    Carry("Bowl/FoodItem", {"Mouth"});
    auto* stars = m->canTingJianXingXingGame.Get();
    Transform* last = h.Find("Canvas/Stars/Star4")->GetTransform();
    ASSERT_TRUE(FramesUntil(h, [&] { return std::abs(last->Position().y - stars->endPos->Position().y) < 1e-3f; }, 6))
        << "the stars drop";
    h.Frames(2);
    for (int i = 0; i < 5; ++i) {
      const std::string star = "Canvas/Stars/Star" + std::to_string(i);
      ASSERT_TRUE(h.Tap(star));
      ASSERT_TRUE(h.Tap(star));
      EXPECT_TRUE(h.Logs().ContainsExact("Pointer down Star" + std::to_string(i))) << "the tap on star " << i;
      if (i == 1) h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-kitchen-stars-" + std::to_string(w) + "x" +
                               std::to_string(hgt) + ".png");
    }
    ASSERT_TRUE(FramesUntil(h, [&] { return stars->score == 5; }, 2)) << "five double taps take five stars";
    EXPECT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, "Canvas/Packages"); }, 4)) << "the next serving";
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
}

// The insect goes into the jar while the finger, still down, has slid off the screen: the tweezers
// hand, its step over, waits wholly on the screen.
TEST_F(KitchenTidyUp, TheTweezersHandDoneWhileHeldOffTheScreenWaitsOnIt) {
  Enter(0);
  Carry("Broom", {"Crumbs"});
  h.Seconds(3.1);
  ASSERT_TRUE(h.Press("Canvas/TweezersHand"));
  h.Frames(2);
  ASSERT_TRUE(h.DragTo("Canvas/Insects/Insect", 10));
  h.Frames(4);
  ASSERT_TRUE(h.DragTo("Canvas/Jar", 10));
  h.DragTo(Vec2(h.ScreenPointOf("Canvas/Jar").x, -150), 4);
  h.Seconds(1);
  h.Release();
  h.Seconds(1);
  EXPECT_TRUE(WhollyOnScreen(h.Find("Canvas/TweezersHand")));
  EXPECT_EQ(Count("虫子惨叫"), 1);
}

namespace {
class KitchenTwoHands : public KitchenTest {};
}  // namespace

// Two wrong packages carried into the bowl at once, one finger each: one pours, the other goes back to
// the row; both end in the row, armed, and the right one then fills the bowl as it would alone.
TEST_F(KitchenTwoHands, TwoPackagesCarriedIntoTheBowlAtOnceBothComeBackToTheRow) {
  Enter(0);
  Opening();
  CanTingGameManager* m = Kitchen();
  ASSERT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, "Canvas/Packages"); }, 3));
  h.Seconds(0.6);
  std::vector<DragItem*> wrong;
  for (const auto& ref : m->dragItems)
    if (ref->GetObject()->Name() != m->foodName && wrong.size() < 2) wrong.push_back(ref.Get());
  ASSERT_EQ(wrong.size(), 2u);
  Transform* row = h.Find("Canvas/Packages")->GetTransform();
  const Vec2 bowl = h.ScreenPointOf("Canvas/Bowl");
  Vec2 from[2];
  for (int f = 0; f < 2; ++f) {
    from[f] = h.ScreenPointOf("Canvas/Packages/" + wrong[f]->GetObject()->Name() + "/Icon");
    h.Driver().Press(from[f], f);
    h.Frame();
  }
  for (int k = 1; k <= 10; ++k) {
    for (int f = 0; f < 2; ++f) h.Driver().MoveTo(Vec2::LerpUnclamped(from[f], bowl, k / 10.0f), f);
    h.Frame();
  }
  h.Frames(3);
  h.Release(0);
  h.Release(1);
  h.Seconds(2);
  for (DragItem* p : wrong) {
    SCOPED_TRACE(p->GetObject()->Name());
    EXPECT_EQ(p->GetTransform()->Parent(), row) << "stuck in the bowl";
    EXPECT_TRUE(p->isActive);
    EXPECT_LT(Vec3::Distance(p->GetTransform()->LocalPosition(), p->defPos), 0.01f);
  }
  Carry("Packages/" + m->foodName, {"Bowl"});
  h.Seconds(1);
  EXPECT_TRUE(m->shiWuDragItem->isActive) << "the right package does not unlock the meal";
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// The tidy-up's tools lie apart on every screen, each seen whole: the tweezers' arms and hinge clear of
// the broom below them and of the window above, the spoon clear of the pot.
TEST(KitchenTools, TheTidyUpToolsLieApartOnEveryScreen) {
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{2340, 1080}, std::pair{2960, 1440}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    HarnessOptions options;
    options.screenWidth = w;
    options.screenHeight = hgt;
    PlayHarness h(options);
    EnterFromHouse(h, 0, "KitchenBtn", "厨房");
    h.Seconds(1.2);
    const std::vector<std::string> tools = {"TweezersHand/Tweezers/Arm0", "TweezersHand/Tweezers/Arm1",
                                            "TweezersHand/Tweezers/Hinge", "Broom/Icon", "Dustpan", "Spoon/Icon",
                                            "Pot", "Room/Window"};
    for (size_t i = 0; i < tools.size(); ++i)
      for (size_t j = i + 1; j < tools.size(); ++j) {
        if (tools[i].rfind("TweezersHand", 0) == 0 && tools[j].rfind("TweezersHand", 0) == 0) continue;
        EXPECT_FALSE(OnScreen(h.Find(kC + tools[i])).Overlaps(OnScreen(h.Find(kC + tools[j]))))
            << tools[i] << " over " << tools[j];
      }
    for (const auto& t : tools) EXPECT_TRUE(WhollyOnScreen(h.Find(kC + t))) << t;
  }
}
