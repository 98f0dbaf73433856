#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "src/core/presentation/ViewDisplay.h"
#include "src/dressup/DressUpSystemCreate2.h"
#include "src/dressup/ScreenShotManager.h"
#include "src/scenes/pethouse/Lv5BiaoYanCtrl.h"
#include "src/scenes/pethouse/PaiZhaoGameManager.h"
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
  PlayHarness h;
  PaiZhaoGameManager* room = nullptr;
};

}  // namespace

TEST_F(PhotoRoomTest, DressThenTheStageShowThenTheBubble) {
  // Part 1: the dress-up on the chosen pet, the next button only.
  EXPECT_TRUE(Shown(h, "Canvas/NextBtn"));
  EXPECT_FALSE(Shown(h, "Canvas/BackBtn"));
  EXPECT_FALSE(Shown(h, "Canvas/NextBtn2"));
  EXPECT_FALSE(StageShowing());
  EXPECT_TRUE(Shown(h, "Canvas/DressUp/Model/Pet/Photo1")) << "the model is the chosen pet";

  // Part 2: the stage with its cheer, the photo panel opened, back and next offered.
  ASSERT_TRUE(h.Tap("Canvas/NextBtn"));
  h.Seconds(1.2);
  EXPECT_TRUE(StageShowing());
  EXPECT_EQ(Count("2欢呼音效"), 1);
  EXPECT_TRUE(PanelShowing());
  EXPECT_FALSE(Shown(h, "Canvas/NextBtn"));
  EXPECT_TRUE(Shown(h, "Canvas/BackBtn"));
  EXPECT_TRUE(Shown(h, "Canvas/NextBtn2"));

  // Back to part 1 (pressed on the button: the open photo panel lies over the room): the stage
  // stops and next returns only after 0.5 s.
  room->backBtn->Press();
  h.Frames(2);
  EXPECT_FALSE(Shown(h, "Canvas/NextBtn"));
  EXPECT_FALSE(Shown(h, "Canvas/BackBtn"));
  h.Seconds(0.4);
  EXPECT_FALSE(Shown(h, "Canvas/NextBtn"));
  h.Seconds(0.15);
  EXPECT_TRUE(Shown(h, "Canvas/NextBtn"));
  h.Seconds(1);
  EXPECT_FALSE(StageShowing());

  // Part 2 again, a light on the stage, then part 3: everything away and the bubble.
  room->nextBtn->Press();
  h.Seconds(1.2);
  EXPECT_TRUE(StageShowing());
  EXPECT_EQ(Count("2欢呼音效"), 2);
  room->biaoYanCtrl->ChangeLight();
  EXPECT_TRUE(Shown(h, "Canvas/Stage/Spot1"));
  room->nextBtn2->Press();
  h.Seconds(1.2);
  EXPECT_FALSE(StageShowing());
  EXPECT_FALSE(Shown(h, "Canvas/NextBtn2"));
  EXPECT_EQ(Count("8通关"), 1);
  EXPECT_TRUE(DisplayShowing(h, "Canvas/XiangFaKuang/KitchenOffer"));
  EXPECT_TRUE(DisplayShowing(h, "Canvas/XiangFaKuang/BedroomOffer"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}
