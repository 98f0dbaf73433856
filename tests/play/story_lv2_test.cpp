// Story level 2 on the shipped scene: the prince's face care, every tool dragged by a finger onto the
// spot it works on, then the eye patches taken off and the next button back to the story map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/Globe.h"
#include "src/core/presentation/effects/HuangGuanJinDu.h"
#include "src/scenes/story/DragImage_lv2.h"
#include "src/scenes/story/DropImage_lv2.h"
#include "src/scenes/story/LV2.h"
#include "tests/play/PlaySupport.h"

namespace {

using namespace play;

int Heard(const std::string& sound) { return Audio::Silent()->PlayCount(sound); }

class FaceCareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Scenes::LoadBuildList());
    Globe::LV_Num() = 2;
    ASSERT_TRUE(h.LoadScene("LV2")) << h.Logs().Dump();
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    h.Frame();
  }
  SceneObject* At(const std::string& path) { return h.FindAny("Canvas/" + path); }
  SceneObject* Face(const std::string& name) { return At("wangzi/" + name); }
  float AlphaOf(const std::string& name) { return Face(name)->GetComponent<CanvasGroup>()->Alpha(); }
  DragImage_lv2* Tool(const std::string& name) {
    return At("Tools/" + name + "_slot/" + name)->GetComponent<DragImage_lv2>();
  }
  // One drag of a tool from its place on the panel onto a spot of the prince, let go there.
  void Drag(const std::string& tool, const std::string& spot) {
    ASSERT_TRUE(h.Press("Canvas/Tools/" + tool + "_slot/" + tool)) << tool;
    ASSERT_TRUE(h.DragTo("Canvas/wangzi/" + spot, 6)) << spot;
    h.Release();
    h.Seconds(0.1);
  }
  PlayHarness h;
};

TEST_F(FaceCareTest, EveryToolCaresForThePrinceAndTheThirteenthBringsTheNextButtonBackToTheMap) {
  LV2* lv = LV2::instance.Get();
  ASSERT_TRUE(lv);
  SceneObject* next = At("xiayiguan");

  // Hair: shampoo foams it and dries the drops, the shower rinses the foam and wets it.
  Drag("xifashui", "toufapaopao");
  h.Seconds(0.6);
  EXPECT_NEAR(AlphaOf("toufapaopao"), 1, 0.01);
  EXPECT_EQ(Heard("泡泡"), 1);
  EXPECT_EQ(Heard("小成功"), 1) << "the sparkle after the foam";
  Drag("huasa0", "toufapaopao");
  h.Seconds(0.6);
  EXPECT_NEAR(AlphaOf("toufapaopao"), 0, 0.01);
  EXPECT_TRUE(Face("shuizhu_tou")->ActiveSelf());
  EXPECT_TRUE(Face("shuizhu_tou1")->ActiveSelf());
  Drag("hufasu", "hufasutiao");
  Drag("huasa1", "hufasutiao");
  h.Seconds(0.6);
  // The towel on the conditioner strip dries hair and face alike.
  Drag("maojin", "hufasutiao");
  EXPECT_FALSE(Face("shuizhu_tou")->ActiveSelf());

  // Face wash, then shave: cream, razor.
  Drag("ximiannai", "lian");
  h.Seconds(1.1);
  EXPECT_TRUE(lv->isXiMianNai);
  EXPECT_NEAR(AlphaOf("ximiannaipaopaos"), 1, 0.01);
  Drag("huasa2", "lian");
  h.Seconds(1.1);
  EXPECT_NEAR(AlphaOf("ximiannaipaopaos"), 0, 0.01);
  EXPECT_TRUE(Face("shuizhu_lian")->ActiveSelf());
  Drag("guahugao", "lian");
  h.Seconds(1.1);
  EXPECT_TRUE(lv->isGuahuGao);
  ASSERT_TRUE(h.Press("Canvas/Tools/guahudao_slot/guahudao"));
  ASSERT_TRUE(h.DragTo("Canvas/wangzi/lian", 6));
  EXPECT_TRUE(At("guahudao_go/guaxiao")->ActiveSelf()) << "shavings on the razor";
  ASSERT_TRUE(h.DragTo("Canvas/Tools/maojin_slot", 6));
  EXPECT_FALSE(At("guahudao_go/guaxiao")->ActiveSelf()) << "the razor's shavings go when it leaves the face";
  h.Release();
  h.Seconds(1.1);
  EXPECT_FALSE(lv->isGuahuGao);
  EXPECT_NEAR(AlphaOf("hucha"), 0, 0.01) << "shaved";

  // Spots: the needle is used up at once, the disinfectant at its tenth stroke.
  Drag("fencizhen", "douzi");
  h.Seconds(0.6);
  EXPECT_FALSE(Tool("fencizhen")->Enabled());
  EXPECT_EQ(Heard("ouchMan"), 1);
  EXPECT_NEAR(AlphaOf("doudou"), 0, 0.01);
  for (int i = 0; i < 9; ++i) Drag("xiaodushui", "douzi");
  EXPECT_TRUE(Tool("xiaodushui")->Enabled());
  EXPECT_NEAR(AlphaOf("douyin"), 1, 0.01);
  Drag("xiaodushui", "douzi");
  h.Seconds(0.6);
  EXPECT_FALSE(Tool("xiaodushui")->Enabled());
  EXPECT_NEAR(AlphaOf("douyin"), 0, 0.01);

  // The steamer rewards its first use only.
  const int sparkles = Heard("小成功");
  Drag("zhenglianqi", "lian");
  Drag("zhenglianqi", "lian");
  EXPECT_EQ(Heard("小成功"), sparkles + 1);
  EXPECT_EQ(lv->newComplete_index, 12);
  EXPECT_FALSE(next->ActiveSelf());

  // The patches: one per eye; the first drag keeps the other eye armed, the 13th tool brings "next".
  Drag("yuan", "tie0");
  EXPECT_TRUE(next->ActiveSelf());
  EXPECT_TRUE(Face("tie1")->GetComponent<CanvasGroup>()->blocksRaycasts) << "the other eye still takes a patch";
  // The second patch passes over the first eye on its way to the other one.
  ASSERT_TRUE(h.Press("Canvas/Tools/yuan_slot/yuan"));
  ASSERT_TRUE(h.DragTo("Canvas/wangzi/tie0", 6));
  EXPECT_EQ(Heard("眼贴"), 1) << "each eye takes one patch";
  ASSERT_TRUE(h.DragTo("Canvas/wangzi/tie1", 6));
  h.Release();
  EXPECT_EQ(Heard("眼贴"), 2);
  h.Seconds(1.1);
  EXPECT_TRUE(Face("yantie0_tip")->ActiveSelf());
  EXPECT_TRUE(Face("tie0")->GetComponent<Button>()->interactable);
  EXPECT_NEAR(AlphaOf("tie0"), 1, 0.01);

  // Tapping a patch takes it off with the dark circle; a second tap does nothing.
  const int clicks = Heard("click_btn");
  ASSERT_TRUE(h.Tap("Canvas/wangzi/tie0"));
  EXPECT_FALSE(Face("heiyanquan0")->ActiveSelf());
  EXPECT_FALSE(Face("yantie0_tip")->ActiveSelf());
  EXPECT_TRUE(Face("heiyanquan1")->ActiveSelf());
  h.Seconds(1.1);
  EXPECT_NEAR(AlphaOf("tie0"), 0, 0.01);
  h.Tap("Canvas/wangzi/tie0");
  EXPECT_EQ(Heard("click_btn"), clicks + 1);
  ASSERT_TRUE(h.Tap("Canvas/wangzi/tie1"));
  EXPECT_FALSE(Face("heiyanquan1")->ActiveSelf());
  h.Seconds(1.1);
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-lv2.png");

  // Finish: effect 0, "ok" then the click, level 3 due, the map a second later.
  Audio::Silent()->ClearEvents();
  auto celebrations = [&] { return ChildrenNamed(h, "Canvas", "BigSuccess1(Clone)"); };
  const int before = celebrations();
  ASSERT_TRUE(h.Tap("Canvas/xiayiguan"));
  EXPECT_EQ(celebrations(), before + 1) << "effect 0, the level's celebration";
  const std::vector<std::string> heard = Audio::Silent()->PlayedNames();
  const auto ok = std::find(heard.begin(), heard.end(), "ok");
  ASSERT_NE(ok, heard.end());
  EXPECT_NE(std::find(ok, heard.end(), "click_btn"), heard.end()) << "the click after the level sound";
  EXPECT_EQ(Globe::LV_Num(), 3);
  h.Seconds(0.9);
  EXPECT_EQ(Scenes::ActiveSceneName(), "LV2");
  EXPECT_FALSE(HuangGuanJinDu::instance()) << "nothing in the level fills a crown, so none waits empty";
  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "DiTu" && !Loading(); }, 8));
  EXPECT_TRUE(h.FindAny("Canvas/Scroll View/Content/guanqia/3")->ActiveSelf()) << "level 3 is on the map";
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// The care steps that wait for an earlier one.
TEST_F(FaceCareTest, StepsOutOfOrderOnlyPlayTheirSound) {
  LV2* lv = LV2::instance.Get();
  // The razor without cream, the shower on an unwashed face.
  Drag("guahudao", "lian");
  Drag("huasa2", "lian");
  h.Seconds(1.1);
  EXPECT_EQ(Heard("泡泡"), 1);
  EXPECT_EQ(Heard("小成功"), 0);
  EXPECT_NEAR(AlphaOf("hucha"), 1, 0.01);
  EXPECT_NEAR(AlphaOf("lian"), 1, 0.01) << "no face wash to rinse";
  // The disinfectant before the needle: used up at ten, but the marks stay.
  for (int i = 0; i < 11; ++i) Drag("xiaodushui", "douzi");
  h.Seconds(1.1);  // the eleventh press wiggles the used-up bottle
  EXPECT_EQ(lv->mianbang_num, 11);
  EXPECT_FALSE(Tool("xiaodushui")->Enabled());
  EXPECT_NEAR(AlphaOf("douyin"), 1, 0.01);
  // A used-up tool only wiggles when tapped.
  const int clicks = Heard("click_btn");
  ASSERT_TRUE(h.Tap("Canvas/Tools/xiaodushui_slot/xiaodushui"));
  EXPECT_EQ(Heard("click_btn"), clicks + 1);
  h.Seconds(0.1);
  EXPECT_NE(At("Tools/xiaodushui_slot/xiaodushui")->GetTransform()->LocalEulerAngles().z, 0);
  h.Seconds(1);
  EXPECT_EQ(lv->mianbang_num, 11);
  // One shave per cream.
  Drag("guahugao", "lian");
  Drag("guahudao", "lian");
  h.Seconds(1.1);
  EXPECT_NEAR(AlphaOf("hucha"), 0, 0.01);
  EXPECT_FALSE(lv->isGuahuGao);
  const int sparkles = Heard("小成功");
  Drag("guahudao", "lian");
  EXPECT_EQ(Heard("小成功"), sparkles);
}

}  // namespace

namespace {

// A care spot that a tool reaches after the level has gone (its scene half torn down) does nothing.
TEST_F(FaceCareTest, ASpotWithoutItsLevelIgnoresTheTool) {
  Destroy(h.FindAny("LV2"));
  h.Frame();
  ASSERT_FALSE(LV2::instance.Get());
  Audio::Silent()->ClearEvents();
  PointerEventData data;
  for (const char* tool : {"xifashui", "guahudao", "yuan"}) {
    data.pointerDrag.Reset(At(std::string("Tools/") + tool + "_slot/" + tool));
    for (const char* spot : {"toufapaopao", "lian", "tie0"}) {
      auto* drop = Face(spot)->GetComponent<DropImage_lv2>();
      drop->OnPointerEnter(data);
      drop->OnPointerExit(data);
    }
  }
  h.Seconds(1.1);
  EXPECT_TRUE(Audio::Silent()->PlayedNames().empty());
  EXPECT_NEAR(AlphaOf("toufapaopao"), 0, 0.01);
  EXPECT_NEAR(AlphaOf("tie0"), 0, 0.01);
  EXPECT_TRUE(Face("tie0")->GetComponent<DropImage_lv2>()->Enabled());
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

}  // namespace
