#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/effects/ItemSelectEffectBG.h"
#include "src/dressup/DressUpClass1BtnClick.h"
#include "src/dressup/DressUpSystemCreate2.h"
#include "src/dressup/ScreenShotManager.h"
#include "src/dressup/UpAndDownBtn.h"
#include "src/interaction/hands/FollowMouse.h"
#include "src/scenes/pethouse/Lv5BiaoYanCtrl.h"
#include "src/scenes/pethouse/PaiZhaoGameManager.h"
#include "tests/play/DressUpPlay.h"
#include "tests/play/PetHousePlay.h"

// The photo room reached from the house map: dressing the pet, the stage show with the photo
// panel and back again, a photo on the stage, then the bubble.
namespace {

using namespace play;

class PhotoRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnterFromHouse(h, 1, "PhotoBtn", "照相");
    h.Seconds(1.2);
    room = h.FindAny("PaiZhao")->GetComponent<PaiZhaoGameManager>();
  }
  bool StageShowing() { return DisplayShowing(h, "Canvas/Stage"); }
  bool PanelShowing() { return h.FindAny("Canvas/PhotoPanel")->GetComponent<ViewDisplay>()->isShowing(); }
  // Whether a child can see any of the dressing tools: the hair tool and its brush, the list buttons.
  bool DressToolsShowing() {
    SceneObject* dress = h.FindAny("Canvas/DressUp");
    auto seen = [](SceneObject* o) { return o->ActiveInHierarchy() && SeenAlpha(o) > 0.05f; };
    for (auto* c : dress->GetComponentsInChildren<DressUpClass1BtnClick>())
      if (seen(c->GetObject())) return true;
    for (auto* c : dress->GetComponentsInChildren<FollowMouse>())
      if (seen(c->GetObject())) return true;
    for (auto* c : dress->GetComponentsInChildren<UpAndDownBtn>())
      if (seen(c->GetObject())) return true;
    return false;
  }
  PlayHarness h;
  PaiZhaoGameManager* room = nullptr;
};

}  // namespace

// On arrival no category of the dress-up looks chosen: the selection's glow waits for the first item.
TEST_F(PhotoRoomTest, NoCategoryIsLitBeforeAChoice) {
  auto* glow = ItemSelectEffectBG::Instance();
  ASSERT_TRUE(glow);
  EXPECT_FALSE(glow->GetObject()->ActiveInHierarchy()) << "lit on arrival, by " << glow->GetTransform()->Parent()->Name();
}

TEST_F(PhotoRoomTest, DressThenTheStageShowThenTheBubble) {
  // Part 1: the dress-up on the chosen pet, the next button only.
  EXPECT_TRUE(Shown(h, "Canvas/NextBtn"));
  EXPECT_FALSE(Shown(h, "Canvas/BackBtn"));
  EXPECT_FALSE(Shown(h, "Canvas/NextBtn2"));
  EXPECT_FALSE(StageShowing());
  EXPECT_TRUE(Shown(h, "Canvas/DressUp/Model/Pet/Photo1")) << "the model is the chosen pet";
  EXPECT_TRUE(DressToolsShowing());

  // Part 2: the stage with its cheer, the photo panel opened, back and next offered; nothing of the
  // dressing is left on the stage, and the panel's words stand alone.
  ASSERT_TRUE(h.Tap("Canvas/NextBtn"));
  h.Seconds(1.2);
  EXPECT_TRUE(StageShowing());
  EXPECT_EQ(Count("2欢呼音效"), 1);
  EXPECT_TRUE(PanelShowing());
  EXPECT_FALSE(Shown(h, "Canvas/NextBtn"));
  EXPECT_TRUE(Shown(h, "Canvas/BackBtn"));
  EXPECT_TRUE(Shown(h, "Canvas/NextBtn2"));
  EXPECT_FALSE(DressToolsShowing());
  EXPECT_EQ(WordsUnder(h.FindAny("Canvas/PhotoPanel/group_1_Fade/Hint")), std::vector<std::string>{});

  // The stage's buttons answer taps at their centres: a light, an effect, and still on the stage.
  ASSERT_TRUE(h.Tap("Canvas/Stage/LightBtn"));
  EXPECT_TRUE(Shown(h, "Canvas/Stage/Spot1"));
  ASSERT_TRUE(h.Tap("Canvas/Stage/EffectBtn"));
  EXPECT_EQ(room->biaoYanCtrl->particleIndex, 1);
  EXPECT_TRUE(Shown(h, "Canvas/Stage/Effect1"));
  h.Seconds(0.5);
  EXPECT_TRUE(StageShowing()) << "the effect button is no way back to the dressing";

  // Back to part 1: the stage stops and next returns only after 0.5 s; a press on it a second
  // later is taken.
  ASSERT_TRUE(h.Tap("Canvas/BackBtn"));
  h.Frames(2);
  EXPECT_FALSE(Shown(h, "Canvas/NextBtn"));
  EXPECT_FALSE(Shown(h, "Canvas/BackBtn"));
  h.Seconds(0.4);
  EXPECT_FALSE(Shown(h, "Canvas/NextBtn"));
  h.Seconds(0.15);
  EXPECT_TRUE(Shown(h, "Canvas/NextBtn"));
  h.Seconds(1);
  EXPECT_FALSE(StageShowing());
  EXPECT_FALSE(PanelShowing());
  EXPECT_TRUE(DressToolsShowing());

  // Part 2 again, then part 3 with one press on the next arrow: everything away and the bubble.
  ASSERT_TRUE(h.Tap("Canvas/NextBtn"));
  h.Seconds(1.2);
  EXPECT_TRUE(StageShowing());
  EXPECT_TRUE(PanelShowing());
  EXPECT_EQ(Count("2欢呼音效"), 2);
  ASSERT_TRUE(h.Tap("Canvas/NextBtn2"));
  h.Seconds(1.2);
  EXPECT_FALSE(StageShowing());
  EXPECT_FALSE(Shown(h, "Canvas/NextBtn2"));
  EXPECT_EQ(Count("8通关"), 1);
  EXPECT_TRUE(DisplayShowing(h, "Canvas/XiangFaKuang/KitchenOffer"));
  EXPECT_TRUE(DisplayShowing(h, "Canvas/XiangFaKuang/BedroomOffer"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

namespace {
struct FinishCase {
  const char* way;
  std::vector<const char*> taps;  // the room's buttons pressed in turn, a second and a bit apart
  double beforeLast;              // seconds between the last two presses
};

class PhotoRoomFinish : public PhotoRoomTest, public ::testing::WithParamInterface<FinishCase> {};
}  // namespace

// However the stage is left for the bubble, the dressing tools stay away under it.
TEST_P(PhotoRoomFinish, TheDressingStaysAwayUnderTheBubble) {
  const FinishCase& c = GetParam();
  for (size_t i = 0; i < c.taps.size(); ++i) {
    if (i + 1 == c.taps.size()) h.Seconds(c.beforeLast);
    ASSERT_TRUE(h.Tap(std::string("Canvas/") + c.taps[i])) << c.taps[i];
    if (i + 1 < c.taps.size()) h.Seconds(1.2);
  }
  for (int k = 0; k < 12; ++k) {
    h.Seconds(0.5);
    ASSERT_FALSE(DressToolsShowing()) << k * 0.5 + 0.5 << " s after the last press";
  }
  EXPECT_TRUE(Shown(h, "Canvas/XiangFaKuang/LiZi"));
  EXPECT_EQ(Count("8通关"), 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PhotoRoomFinish,
    ::testing::Values(FinishCase{"after a while on the stage", {"NextBtn", "NextBtn2"}, 1.2},
                      FinishCase{"straight on from the stage", {"NextBtn", "NextBtn2"}, 0.3},
                      FinishCase{"back to the dressing and out again", {"NextBtn", "BackBtn", "NextBtn", "NextBtn2"}, 1.2}),
    [](const ::testing::TestParamInfo<FinishCase>& p) {
      std::string name;
      for (const char* w = p.param.way; *w; ++w)
        if (std::isalpha(static_cast<unsigned char>(*w))) name += *w;
      return name;
    });

// The bubble after the stage, on every screen the game serves: the pet wears a hat, and none of the
// offered rooms' clouds lies over the pet or its hat.
TEST(PhotoRoomBubbleTest, TheOffersStandClearOfThePetAndItsHat) {
  const std::string dress = "Canvas/DressUp/DressTools/";
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    PlayHarness h;
    h.SetScreenSize(w, hgt);
    EnterFromHouse(h, 2, "PhotoBtn", "照相");
    h.Seconds(1.2);
    ASSERT_TRUE(h.Tap(dress + "Class1View/Table/Pages/Page0/Row/Class_Hat"));
    h.Seconds(0.8);
    ASSERT_TRUE(h.Tap(dress + "Class2View/Content/Item_Hat_hat1"));
    h.Seconds(0.8);
    SceneObject* hat = h.FindAny("Canvas/DressUp/Model/Group_Hat/hat1");
    ASSERT_TRUE(hat && hat->ActiveInHierarchy()) << "the hat is on";
    ASSERT_TRUE(h.Tap("Canvas/NextBtn"));
    h.Seconds(1.2);
    ASSERT_TRUE(h.Tap("Canvas/NextBtn2"));
    h.Seconds(1.5);
    EXPECT_EQ(OffersClearOf(h.FindAny("Canvas/DressUp/Model/Pet"), hat), 3);
    EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
}

// The dress-up's clothes are cut for a taller figure: on the pet, what is worn on the head sits on
// its head and what is worn on the body ends a little past its paws, so that on the stage the shutter
// below stays clear of the dress a child chose, on a 4:3 screen too.
TEST(PhotoRoomClothesTest, EachPieceSitsOnThePet) {
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    PlayHarness h;
    h.SetScreenSize(w, hgt);
    EnterFromHouse(h, 1, "PhotoBtn", "照相");
    h.Seconds(1.2);
    const Rect pet = OnScreen(h.FindAny("Canvas/DressUp/Model/Pet"));
    const float middle = pet.y + pet.height / 2, top = pet.y + pet.height;
    const std::string model = "Canvas/DressUp/Model/";
    for (const char* piece : {"Group_Hat/hat1", "Group_Hat/hat2", "Group_Hair/hair1", "Group_Hair/hair2"}) {
      const Rect r = OnScreen(h.FindAny(model + piece));
      const float centre = r.y + r.height / 2;
      EXPECT_TRUE(centre > middle && centre < top) << piece << " off the head: its centre at " << centre
                                                   << ", the pet from " << middle << " to " << top;
    }
    for (const char* piece : {"Group_Dress/dress1", "Group_Dress/dress2", "Group_Top/top1", "Group_Top/top2",
                              "Group_Pants/pants1", "Group_Pants/pants2"}) {
      const Rect r = OnScreen(h.FindAny(model + piece));
      EXPECT_LE(r.y + r.height, middle) << piece << " over the face";
      EXPECT_GE(r.y, pet.y - 0.15f * pet.height) << piece << " hangs far below the paws";
    }
    // The chosen dress on the stage, and the shutter under it.
    SceneObject* dress = h.FindAny(model + "Group_Dress/dress1");
    ASSERT_TRUE(dress->ActiveInHierarchy()) << "the dress worn from the start";
    ASSERT_TRUE(h.Tap("Canvas/NextBtn"));
    h.Seconds(1.2);
    EXPECT_FALSE(OnScreen(h.FindAny("Canvas/PhotoPanel/group_1_Fade/Shutter")).Overlaps(OnScreen(dress)))
        << "the shutter covers the dress";
  }
}
