#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <functional>

#include "engine/host/desktop/LayoutCheck.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/repeats/DragWithFloatValue2.h"
#include "src/scenes/pethouse/FightBugsGame.h"
#include "src/scenes/pethouse/JianZhiJiaGame.h"
#include "src/scenes/pethouse/YuShiGameManager.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "tests/play/PetHousePlay.h"
#include "tests/play/SoakWatch.h"

// The shipped bathroom reached from the house map with a pet chosen and played as a child plays it:
// the body wash dragged over the patches, the shower, dryer and comb rubbed over the pet, the
// magnifier and its insects, the clipper and its nails, then the bubble.
namespace {

using namespace play;

constexpr const char* kTools = "Canvas/Tools/";
constexpr const char* kPet = "Canvas/Room/Pet/";

YuShiGameManager* BathOf(PlayHarness& h) { return h.FindAny("YuShi")->GetComponent<YuShiGameManager>(); }

// The body wash from its place over each patch in turn, then let go; it flies home.
void WashAll(PlayHarness& h) {
  auto* bottle = BathOf(h)->muYuLu.Get();
  ASSERT_TRUE(FramesUntil(h, [&] { return bottle->isActive; }, 4));
  ASSERT_TRUE(h.Press(std::string(kTools) + "BodyWash/Icon"));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(h.DragTo(std::string(kPet) + "Patch" + std::to_string(i), 10));
    h.Frames(3);
  }
  h.Release();
  ASSERT_TRUE(FramesUntil(h, [&] { return bottle->isFinish; }, 3));
}

class BathroomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterFromHouse(h, 0, "BathroomBtn", "浴室");
    h.Seconds(1.2);  // the loader's fade-in
  }

  YuShiGameManager* Bath() { return BathOf(h); }
  void Wash() { WashAll(h); }

  // A rubbing tool pressed and held over the pet until its value reaches 1; for each stuck item,
  // the step (tenths) at which it started to come off.
  std::vector<int> Rub(const std::string& tool, DragWithFloatValue2* step, const std::vector<Transform*>& stuck) {
    std::vector<int> offAt(stuck.size(), -1);
    std::vector<float> y;
    for (Transform* t : stuck) y.push_back(t->LocalPosition().y);
    EXPECT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, std::string(kTools) + tool); }, 3)) << tool;
    h.Seconds(1);
    EXPECT_TRUE(h.Press(std::string(kTools) + tool + "/Icon"));
    const Vec2 c = h.ScreenPointOf(std::string(kPet) + "Zone");
    h.DragTo(c, 10);
    // Rubbed to and fro over the pet.
    for (int i = 0; i < 80; ++i) {
      h.DragTo(Vec2(c.x + (i % 2 ? 60.0f : -60.0f), c.y), 3);
      const int steps = static_cast<int>(std::lround(step->Value() * 10));
      for (size_t k = 0; k < stuck.size(); ++k)
        if (offAt[k] < 0 && stuck[k]->LocalPosition().y != y[k]) offAt[k] = steps;
      if (step->Value() >= 1 && std::find(offAt.begin(), offAt.end(), -1) == offAt.end()) break;
    }
    h.Release();
    return offAt;
  }

  std::vector<Transform*> Stuck(const std::string& name, int n) {
    std::vector<Transform*> out;
    for (int i = 0; i < n; ++i) out.push_back(h.FindAny(kPet + name + std::to_string(i))->GetTransform());
    return out;
  }

  // A one-use tool from the panel onto the pet.
  void UseOnPet(const std::string& tool) {
    auto* item = h.FindAny(std::string(kTools) + tool)->GetComponent<DragItem>();
    ASSERT_TRUE(FramesUntil(h, [&] { return item->isActive; }, 6)) << tool;
    ASSERT_TRUE(h.Press(std::string(kTools) + tool + "/Icon"));
    ASSERT_TRUE(h.DragTo(std::string(kPet) + "Zone", 10));
    h.Frames(2);
    h.Release();
  }

  PlayHarness h;
};

}  // namespace

TEST_F(BathroomTest, TheWholeCareChainToTheBubble) {
  YuShiGameManager* bath = Bath();
  // Patches show with their pop as the body wash reaches them.
  Wash();
  EXPECT_EQ(Count("doudou"), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(DisplayShowing(h, std::string(kPet) + "Patch" + std::to_string(i))) << i;

  // The shower rinses the foam off with the dirt: of the eight things on the pet the first comes off
  // at the second tenth, the last at the tenth (the value is a sum of single-precision tenths: five
  // of them make 0.5 exactly, which is not past the fourth eighth; eight of them pass 0.8).
  auto* shower = h.FindAny(std::string(kTools) + "Shower")->GetComponent<DragWithFloatValue2>();
  std::vector<Transform*> patches = Stuck("Patch", 3), dirt = Stuck("Dirt", 5);
  EXPECT_EQ(Rub("Shower", shower, {patches[0], dirt[0], dirt[1], patches[1], dirt[2], dirt[3], patches[2], dirt[4]}),
            (std::vector<int>{2, 3, 4, 6, 7, 8, 9, 10}));
  h.Seconds(2.1);
  for (Transform* foam : patches) EXPECT_LT(foam->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 0.01f);
  // The dryer, then the comb: of four leaves the first at the third tenth, the last at the tenth.
  h.Seconds(1.5);
  auto* dryer = h.FindAny(std::string(kTools) + "Dryer")->GetComponent<DragWithFloatValue2>();
  Rub("Dryer", dryer, {});
  EXPECT_GE(dryer->Value(), 1);
  h.Seconds(1.5);
  auto* comb = h.FindAny(std::string(kTools) + "Comb")->GetComponent<DragWithFloatValue2>();
  EXPECT_EQ(Rub("Comb", comb, Stuck("Leaf", 4)), (std::vector<int>{3, 6, 8, 10}));

  // The magnifier on the pet opens the insects; a tap stops one where it is.
  h.Seconds(1.5);
  UseOnPet("Magnifier");
  auto* bugs = bath->fangDaJingGame.Get();
  ASSERT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, "Canvas/FightBugsGame"); }, 2));
  EXPECT_EQ(bugs->scoreMax, 5);
  // The tools used before are back in their places, none left lying on the pet.
  for (const char* tool : {"Shower", "Dryer", "Comb"}) {
    const Vec3 at = h.FindAny(std::string(kTools) + tool + "/Icon")->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 0) << tool;
    EXPECT_FLOAT_EQ(at.y, 0) << tool;
  }
  h.Seconds(0.5);
  auto bugAt = [&](int i) { return h.FindAny("Canvas/FightBugsGame/Bug" + std::to_string(i)); };
  auto dead = [&](int i) { return bugAt(i)->GetComponent<FightBugItemCtrl>()->isDead; };
  h.Tap(PointOf(bugAt(4)));
  EXPECT_EQ(Count("拍虫子"), 1);
  EXPECT_EQ(Count("虫子惨叫"), 1);
  EXPECT_EQ(bugs->score, 1);
  const Vec3 stopped = bugAt(4)->GetTransform()->Position();
  h.Seconds(1);
  const Vec3 still = bugAt(4)->GetTransform()->Position();
  EXPECT_FLOAT_EQ(still.x, stopped.x);
  EXPECT_FLOAT_EQ(still.y, stopped.y);
  // Lying squashed over a live one (the last insect is drawn over the others), it lets the tap
  // through to that one.
  bugAt(4)->GetTransform()->SetPosition(bugAt(3)->GetTransform()->Position());
  h.Tap(PointOf(bugAt(4)));
  EXPECT_TRUE(dead(3));
  EXPECT_EQ(bugs->score, 2);
  // Tapped again long after it faded, the squashed insect does nothing.
  h.Seconds(10);
  h.Tap(PointOf(bugAt(4)));
  EXPECT_EQ(Count("拍虫子"), 2);
  EXPECT_EQ(bugs->score, 2);
  for (int i = 0; i < 3; ++i) {
    h.Tap(PointOf(bugAt(i)));
    EXPECT_EQ(bugs->score, i + 3) << i;
  }
  // The check mark on the magnifier, then the clipper comes.
  auto* glass = h.FindAny(std::string(kTools) + "Magnifier")->GetComponent<DragItem>();
  h.Seconds(0.5 + 1 + 2.1);

  // The clipper on the pet opens the nails; each nail flies off at 0.7 s and scores at 1.2 s.
  UseOnPet("NailClipper");
  auto* nails = bath->zhiJiaJianGame.Get();
  auto* clipper = nails->dragitem.Get();
  ASSERT_TRUE(FramesUntil(h, [&] { return clipper->isActive; }, 3));
  std::vector<float> bar;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    Transform* nail = h.FindAny("Canvas/JianZhiJiaGame/Nail" + std::to_string(i) + "/Nail")->GetTransform();
    const float x = nail->LocalPosition().x;
    // Pressed once it is back in the row: it belongs to the finger that carried it until then.
    ASSERT_TRUE(FramesUntil(h, [&] { return clipper->isActive && !clipper->isPickUp && !clipper->isBackHomeAniming; }, 3));
    Transform* slot = h.FindAny("Canvas/JianZhiJiaGame/Nail" + std::to_string(i) + "/Slot")->GetTransform();
    const Vec2 from = PointOf(clipper->GetObject());
    const Vec2 to = PointOf(h.FindAny("Canvas/JianZhiJiaGame/Nail" + std::to_string(i)));
    h.Press(from);
    double dropped = -1;
    for (int k = 1; k <= 16 && dropped < 0; ++k) {
      const float f = static_cast<float>(k) / 16;
      h.MoveTo(Vec2(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
      if (clipper->GetTransform()->Parent() == slot) dropped = Clock::Time();
    }
    h.Release();
    ASSERT_GE(dropped, 0);
    ASSERT_TRUE(FramesUntil(h, [&] { return nail->LocalPosition().x < x - 1; }, 1));
    EXPECT_NEAR(Clock::Time() - dropped, 0.7, 2.0 / 60);
    ASSERT_TRUE(FramesUntil(h, [&] { return nails->score == i + 1; }, 1));
    EXPECT_NEAR(Clock::Time() - dropped, 1.2, 2.0 / 60);
    h.Seconds(0.25);
    bar.push_back(ProgressBar::Instance()->slider->Value());
  }
  EXPECT_TRUE(MyUGUI::IsDisplay(glass->mark.Get()));
  EXPECT_EQ(Count("剪指甲"), 4);
  EXPECT_EQ(Count("剪子"), 4);
  for (size_t i = 0; i < bar.size(); ++i) EXPECT_NEAR(bar[i], 0.25f * static_cast<float>(i + 1), 1e-4) << i;

  // The long nails fade 1 s after the game's end; the bubble comes 0.8 s after the room's finish.
  auto* oldNails = bath->zhiJiaOld.Get();
  h.Seconds(0.5 + 1 + 0.6);
  EXPECT_LT(oldNails->GetComponent<CanvasGroup>()->Alpha(), 0.05f);
  int finished = 0;
  bath->finEvent.AddListener([&] { ++finished; }, bath);
  ASSERT_TRUE(FramesUntil(h, [&] { return finished > 0; }, 5));
  EXPECT_EQ(Count("8通关"), 0);
  h.Seconds(0.75);
  EXPECT_EQ(Count("8通关"), 0);
  h.Seconds(0.1);
  EXPECT_EQ(Count("8通关"), 1);
  h.Seconds(0.5);
  // One offer of the bubble's rooms (the house stands for a room the build lacks).
  int offered = 0;
  for (const char* offer : {"HouseOffer", "BedroomOffer", "LianGeOffer", "KitchenOffer", "ChangeOffer"})
    offered += DisplayShowing(h, std::string("Canvas/XiangFaKuang/") + offer);
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// A wash step with nothing stuck on the pet still passes its finish on to the next step.
// While the body wash goes from patch to patch, the arrow that shows the next patch points at it from
// above without lying on the pet's face: the patches are on the fur, so their arrows keep clear of the
// eyes, nose and mouth.
TEST_F(BathroomTest, TheWashsArrowsKeepOffThePetsFace) {
  auto* bottle = Bath()->muYuLu.Get();
  ASSERT_TRUE(FramesUntil(h, [&] { return bottle->isActive; }, 4));
  ASSERT_TRUE(h.Press(std::string(kTools) + "BodyWash/Icon"));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(h.DragTo(std::string(kPet) + "Patch" + std::to_string(i), 10));
    h.Frames(3);
    if (i < 2) {
      ASSERT_TRUE(Shown(h, "Canvas/Guide/Arrow")) << "the next patch is shown";
    }
    for (const LayoutFinding& f : CheckLayout())
      EXPECT_TRUE(f.kind != LayoutKind::kGuideOverFace && f.kind != LayoutKind::kFaceCovered) << FormatFinding(f);
  }
  h.Release();
}

TEST_F(BathroomTest, AShowerWithNothingStuckStillFinishes) {
  auto* ctrl = Bath()->huaSa.Get();
  ctrl->shuYeArray.clear();
  Wash();
  auto* shower = h.FindAny(std::string(kTools) + "Shower")->GetComponent<DragWithFloatValue2>();
  Rub("Shower", shower, {});
  EXPECT_GE(shower->Value(), 1);
  ASSERT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, std::string(kTools) + "Dryer"); }, 3));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// The shower let go off the screen halfway through the rinse is back in its place, wholly on the
// screen, and rinses on to the full bar.
TEST_F(BathroomTest, TheShowerLetGoOffTheScreenStaysOnItAndRinsesOn) {
  Wash();
  auto* shower = h.FindAny(std::string(kTools) + "Shower")->GetComponent<DragWithFloatValue2>();
  const std::string icon = std::string(kTools) + "Shower/Icon";
  ASSERT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, std::string(kTools) + "Shower"); }, 3));
  h.Seconds(1);
  const Vec2 home = h.ScreenPointOf(icon);
  ASSERT_TRUE(h.Press(icon));
  const Vec2 c = h.ScreenPointOf(std::string(kPet) + "Zone");
  h.DragTo(c, 10);
  for (int i = 0; i < 12 && shower->Value() < 0.4f; ++i) h.DragTo(Vec2(c.x + (i % 2 ? 60.0f : -60.0f), c.y), 3);
  ASSERT_GT(shower->Value(), 0);
  ASSERT_LT(shower->Value(), 1);
  h.DragTo(Vec2(c.x, -120), 8);
  h.Release();
  h.Seconds(1);
  EXPECT_TRUE(WhollyOnScreen(h.Find(icon)));
  EXPECT_LT((h.ScreenPointOf(icon) - home).Length(), 2.0f) << "a rubbing tool let go goes back to its place";

  Rub("Shower", shower, {});
  EXPECT_GE(shower->Value(), 1);
  EXPECT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, std::string(kTools) + "Dryer"); }, 3));
}

// A rubbing tool whose bar is full goes back to its place whatever the finger does: rubbing on past
// the full bar, resting on the pet's face, or carrying it off the screen; and it is still there
// through the insects and the nails.
TEST_F(BathroomTest, AFinishedToolGoesHomeWhateverTheFingerDoes) {
  // How far a tool's icon is from its place on the panel, in canvas units.
  auto Away = [](SceneObject* icon) { return Vec3::Distance(icon->GetTransform()->LocalPosition(), Vec3()); };
  struct Case {
    const char* tool;
    const char* finger;
    std::function<void(Vec2 pet)> after;  // what the finger does once the bar is full, still down
  };
  auto rubOn = [&](Vec2 c) {
    for (int i = 0; i < 30; ++i) h.DragTo(Vec2(c.x + (i % 2 ? 60.0f : -60.0f), c.y), 3);
  };
  const Case cases[] = {
      {"Shower", "rubs on for 1.5 s, then lets go on the pet", [&](Vec2 c) { rubOn(c); }},
      {"Dryer", "rests on the pet's face for 2 s, then lets go there",
       [&](Vec2 c) {
         h.DragTo(c + Vec2{0, 60}, 4);
         h.Seconds(2);
       }},
      {"Comb", "rubs on for 1.5 s, then carries it off the screen",
       [&](Vec2 c) {
         rubOn(c);
         h.DragTo(Vec2(c.x, -150), 8);
       }},
  };
  Wash();
  std::vector<SceneObject*> icons;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + ": the finger " + c.finger);
    const std::string tool = std::string(kTools) + c.tool;
    auto* step = h.FindAny(tool)->GetComponent<DragWithFloatValue2>();
    SceneObject* icon = h.FindAny(tool + "/Icon");
    icons.push_back(icon);
    ASSERT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, tool); }, 4));
    h.Seconds(1);
    ASSERT_TRUE(h.Press(tool + "/Icon"));
    const Vec2 pet = h.ScreenPointOf(std::string(kPet) + "Zone");
    h.DragTo(pet, 10);
    for (int i = 0; i < 80 && step->Value() < 1; ++i) h.DragTo(Vec2(pet.x + (i % 2 ? 60.0f : -60.0f), pet.y), 3);
    ASSERT_GE(step->Value(), 1);
    c.after(pet);
    EXPECT_LT(Away(icon), 0.5f) << "home with the finger still down";
    h.Release();
    h.Seconds(0.5);
    EXPECT_LT(Away(icon), 0.5f) << "home once let go";
    EXPECT_TRUE(WhollyOnScreen(icon));
  }
  h.Seconds(1.5);
  UseOnPet("Magnifier");
  ASSERT_TRUE(FramesUntil(h, [&] { return DisplayShowing(h, "Canvas/FightBugsGame"); }, 2));
  h.Seconds(1);
  for (SceneObject* icon : icons) EXPECT_LT(Away(icon), 0.5f) << icon->Parent()->Name();
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// Each small game of the bathroom, once won: 0.5 s after its last point it raises its finish once,
// its sparkles come on with one small success sound, and its view stays a second before it goes.
TEST_F(BathroomTest, ASmallGameWonSparklesSoundsOnceAndGoesASecondLater) {
  YuShiGameManager* bath = Bath();
  FightBugsGame* bugs = bath->fangDaJingGame.Get();
  JianZhiJiaGame* nails = bath->zhiJiaJianGame.Get();
  struct Case {
    const char* view;
    ParticleSystem* sparkles;
    CallbackList<>* finished;
    std::function<void()> play;  // started, and every point but the last
    std::function<void()> last;
  };
  auto tapBug = [&](int i) { h.Tap(PointOf(h.FindAny("Canvas/FightBugsGame/Bug" + std::to_string(i)))); };
  const Case cases[] = {
      {"Canvas/FightBugsGame", bugs->liZi.Get(), &bugs->finEvent,
       [&] {
         bugs->Play();
         h.Seconds(1);
         for (int i = 0; i < 4; ++i) tapBug(i);
       },
       [&] { tapBug(4); }},
      {"Canvas/JianZhiJiaGame", nails->liZi.Get(), &nails->finEvent,
       [&] {
         nails->Play();
         h.Seconds(1);
         for (int i = 0; i < 3; ++i) nails->AddScore();
       },
       [&] { nails->AddScore(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    ASSERT_TRUE(c.sparkles);
    int finished = 0, cheersBefore = -1;
    c.finished->AddListener([&] {
      ++finished;
      cheersBefore = Count("小成功");
    }, bath);
    c.play();
    ASSERT_TRUE(DisplayShowing(h, c.view));
    h.Seconds(0.6);
    EXPECT_EQ(finished, 0) << "won before the last point";
    EXPECT_FALSE(c.sparkles->GetObject()->ActiveInHierarchy());
    c.last();
    h.Seconds(0.4);
    EXPECT_EQ(finished, 0) << "the bar closes first";
    ASSERT_TRUE(FramesUntil(h, [&] { return finished > 0; }, 0.1));
    EXPECT_TRUE(c.sparkles->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(Count("小成功"), cheersBefore + 1) << "one small success sound with the finish";
    h.Seconds(0.8);
    EXPECT_TRUE(DisplayShowing(h, c.view)) << "gone before its second";
    h.Seconds(0.3);
    EXPECT_FALSE(DisplayShowing(h, c.view));
    h.Seconds(2);
    EXPECT_EQ(finished, 1);
  }
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// On a 4:3 screen (a tablet, and a phone held upright) the progress bar's moon comes over the tools'
// side: the panel, and the arrow that shows over the tool due, stay below its place.
TEST(BathroomNarrow, TheToolsPanelAndItsArrowKeepOffTheBarsMoon) {
  for (auto [w, hgt] : {std::pair{1024, 768}, std::pair{750, 1334}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    PlayHarness h(WindowOf(w, hgt));
    EnterFromHouse(h, 0, "BathroomBtn", "浴室");
    h.Seconds(3);
    ASSERT_TRUE(DisplayShowing(h, "Canvas/Tools"));
    const Rect moon = OnScreen(h.FindAny("Canvas/ProgressBar/Moon"));
    for (const char* over : {"Canvas/Tools", "Canvas/Tools/Shower/Tip", "Canvas/Tools/Dryer/Tip", "Canvas/Tools/Comb/Tip"})
      EXPECT_FALSE(OnScreen(h.FindAny(over)).Overlaps(moon)) << over;
  }
}
