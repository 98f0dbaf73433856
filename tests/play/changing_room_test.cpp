#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "src/core/presentation/anim/UIFrameAnim.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/LinkMenuCtrl.h"
#include "src/scenes/pethouse/HuanYiJianGameManager.h"
#include "tests/play/PetHousePlay.h"

// The changing room reached from the house map: a hat from the menu, the finish button once, the
// bubble a second later, and the hat still on when the child comes back.
namespace {

using namespace play;

class ChangingRoomTest : public ::testing::Test {
 protected:
  void Enter() {
    EnterFromHouse(h, 0, "ChangingBtn", "换装");
    h.Seconds(1.2);
  }
  // Worn where a child sees it: switched on and not faded out by its switcher (the mirror shows it a
  // little faded, as glass does).
  bool Wears(const std::string& path) {
    SceneObject* o = h.FindAny(path);
    return o && o->ActiveInHierarchy() && SeenAlpha(o) > 0.5f;
  }
  PlayHarness h;
};

}  // namespace

// On arrival the lit category's list is the one open, so the first tap on a hat puts it on; the
// mirror shows the pet in what it wears.
TEST_F(ChangingRoomTest, TheLitCategorysListIsOpenOnArrivalAndTheMirrorShowsTheOutfit) {
  Enter();
  auto* menu = h.FindAny("Canvas/Menu")->GetComponent<LinkMenuCtrl>();
  int lit = 0;
  for (size_t i = 0; i < menu->class1ItemSelecteds.size(); ++i) {
    if (!menu->class1ItemSelecteds[i]->ActiveInHierarchy()) continue;
    ++lit;
    ViewItemDisplay* list = menu->class2Items[i].Get();
    EXPECT_TRUE(list->isShowing() && SeenAlpha(list->GetObject()) > 0.9f) << list->GetObject()->Name() << " is lit, not open";
  }
  EXPECT_EQ(lit, 1);
  ASSERT_TRUE(h.Tap("Canvas/Menu/Panels/Panel_Hats/Hat2"));
  h.Seconds(0.3);
  EXPECT_TRUE(Wears("Canvas/Dressed/Hat/Hat2")) << "the first tap on a hat";
  EXPECT_TRUE(Wears("Canvas/Room/Mirror/Reflection/Hat/Hat2"));
  ASSERT_TRUE(h.Tap("Canvas/Menu/Cat_Collars"));
  h.Seconds(0.8);
  ASSERT_TRUE(h.Tap("Canvas/Menu/Panels/Panel_Collars/Collar1"));
  h.Seconds(0.3);
  EXPECT_TRUE(Wears("Canvas/Dressed/Collar/Collar1"));
  EXPECT_TRUE(Wears("Canvas/Room/Mirror/Reflection/Collar/Collar1"));
  EXPECT_FALSE(Wears("Canvas/Room/Mirror/Reflection/Collar/Collar2"));
}

TEST_F(ChangingRoomTest, DressFinishOnceAndFindItOnReturn) {
  EnterFromHouse(h, 0, "ChangingBtn", "换装");
  // The blink: on the first frames, then not again before 5 s.
  auto* blink = h.FindAny("Canvas/Dressed/Eyes")->GetComponent<UIFrameAnim>();
  EXPECT_TRUE(blink->isPlaying1Time || h.FindAny("Canvas/Dressed/Eyes/Shut")->ActiveInHierarchy());
  h.Seconds(1.2);
  ASSERT_TRUE(h.Tap("Canvas/Menu/Cat_Hats"));
  h.Seconds(0.8);
  ASSERT_TRUE(h.Tap("Canvas/Menu/Panels/Panel_Hats/Hat2"));
  h.Seconds(0.3);
  EXPECT_TRUE(Shown(h, "Canvas/Dressed/Hat/Hat2"));
  EXPECT_FALSE(Shown(h, "Canvas/Dressed/Hat/Hat1"));

  ASSERT_TRUE(h.Tap("Canvas/FinBtn"));
  h.Frames(1);
  // What showed at the press is what is kept, whatever happens after it.
  h.FindAny("Canvas/Dressed/Hat/Hat2")->SetActive(false);
  h.Seconds(0.85);
  EXPECT_EQ(Count("8通关"), 0);
  h.Seconds(0.2);
  EXPECT_EQ(Count("8通关"), 1);
  h.Tap(h.ScreenPointOf("Canvas/FinBtn"));
  h.Seconds(1.5);
  EXPECT_EQ(Count("8通关"), 1) << "the finish button works once";
  EXPECT_TRUE(DisplayShowing(h, "Canvas/XiangFaKuang/LianGeOffer"));
  EXPECT_TRUE(DisplayShowing(h, "Canvas/XiangFaKuang/PhotoOffer"));

  // Back in the room, the saved hat is on, in the mirror too.
  ASSERT_TRUE(h.LoadScene("换装"));
  h.Seconds(0.5);
  EXPECT_TRUE(Shown(h, "Canvas/Dressed/Hat/Hat2"));
  EXPECT_TRUE(Wears("Canvas/Room/Mirror/Reflection/Hat/Hat2"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

TEST_F(ChangingRoomTest, ThePetBlinksAtItsOwnIntervalBetweenFiveAndSixAndAHalfSeconds) {
  Enter();
  auto* pet = h.FindAny("Canvas/Dressed")->GetComponent<HuanYiJianPetAnim>();
  EXPECT_GE(pet->time, 5);
  EXPECT_LE(pet->time, 6.5);
  auto* blink = h.FindAny("Canvas/Dressed/Eyes")->GetComponent<UIFrameAnim>();
  double last = -1;
  int blinks = 0;
  bool was = blink->isPlaying1Time;
  for (int f = 0; f < 60 * 20; ++f) {
    h.Frame();
    if (blink->isPlaying1Time && !was) {
      const double now = Clock::Time();
      if (last >= 0) {
        EXPECT_NEAR(now - last, pet->time, 0.05);
      }
      last = now;
      ++blinks;
    }
    was = blink->isPlaying1Time;
  }
  EXPECT_GE(blinks, 3);
}

// What a child sees of the pet's face, for every pet: one face at every frame, and for the blink the
// content face with its eyes shut, never the upset one.
TEST_F(ChangingRoomTest, EveryPetShowsOneFaceAndBlinksWithItsEyesShut) {
  for (int pet : {0, 1, 2}) {
    SCOPED_TRACE("pet " + std::to_string(pet));
    EnterFromHouse(h, pet, "ChangingBtn", "换装");
    SceneObject* dressed = h.FindAny("Canvas/Dressed");
    ASSERT_NE(dressed, nullptr);
    int blinkFrames = 0;
    for (int f = 0; f < 60 * 7; ++f) {
      std::vector<std::string> faces;
      for (auto* image : dressed->GetComponentsInChildren<Image>()) {
        const std::string sprite = image->GetSprite() ? image->GetSprite()->Name() : "";
        if (sprite.rfind("face_", 0) == 0 && image->GetObject()->ActiveInHierarchy() &&
            SeenAlpha(image->GetObject()) * image->GetColor().a > 0.05f)
          faces.push_back(sprite);
      }
      ASSERT_EQ(faces.size(), 1u) << "frame " << f << ": " << ::testing::PrintToString(faces);
      EXPECT_NE(faces[0], "face_upset") << "frame " << f;
      blinkFrames += faces[0] == "face_blink";
      h.Frame();
    }
    EXPECT_GT(blinkFrames, 0) << "no blink in 7 s";
  }
}

// The bubble after the finish, on every screen the game serves: none of its clouds lies over the
// pet or the hat it wears.
TEST(ChangingRoomBubbleTest, TheOffersStandClearOfThePetAndItsHat) {
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    PlayHarness h;
    h.SetScreenSize(w, hgt);
    EnterFromHouse(h, 2, "ChangingBtn", "换装");
    h.Seconds(1.2);
    ASSERT_TRUE(h.Tap("Canvas/Menu/Cat_Hats"));
    h.Seconds(0.8);
    ASSERT_TRUE(h.Tap("Canvas/Menu/Panels/Panel_Hats/Hat1"));
    h.Seconds(0.3);
    SceneObject* hat = h.FindAny("Canvas/Dressed/Hat/Hat1");
    ASSERT_TRUE(hat && hat->ActiveInHierarchy());
    ASSERT_TRUE(h.Tap("Canvas/FinBtn"));
    h.Seconds(2);
    EXPECT_EQ(OffersClearOf(h.FindAny("Canvas/Dressed"), hat), 2);
  }
}
