// Story level 5 on the shipped scene: the princess's spa, every tool carried by a finger from the
// paged panel (or from a close-up) onto the spot it works on, then the next button back to the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/Globe.h"
#include "src/core/presentation/effects/HuangGuanJinDu.h"
#include "src/core/presentation/widgets/ScrollRectTable.h"
#include "src/scenes/ButtonPackage.h"
#include "src/scenes/story/ClickShiTou.h"
#include "src/scenes/story/DragImage_lv5.h"
#include "src/scenes/story/DropImage_lv5.h"
#include "src/scenes/story/KuangRand.h"
#include "src/scenes/story/LV5.h"
#include "src/scenes/story/Piont.h"
#include "src/scenes/story/StoryDrag.h"
#include "tests/play/PlaySupport.h"
#include "tests/support/CameraCanvasScene.h"

namespace {

using namespace play;
using storydrag::SetActive;
using storydrag::SetAlpha;

int Heard(const std::string& sound) { return Audio::Silent()->PlayCount(sound); }

// Tool name -> page of the panel it lies on.
int PageOf(const std::string& tool) {
  static const std::vector<std::vector<std::string>> pages = {
      {"xiangxun0"}, {"fangdajing"}, {"jingyou", "shouzhang"}, {"shitou", "fangxiangyaolei", "huaban"},
      {"huasa", "maojin", "hufushuang"}};
  for (size_t p = 0; p < pages.size(); ++p)
    if (std::find(pages[p].begin(), pages[p].end(), tool) != pages[p].end()) return static_cast<int>(p);
  return -1;
}

class SpaTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(Scenes::LoadBuildList());
    Globe::LV_Num() = 5;
    ASSERT_TRUE(h.LoadScene("LV5")) << h.Logs().Dump();
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
    h.Frame();
    lv = LV5::instance.Get();
    ASSERT_TRUE(lv);
  }
  // Plays the introduction through: the princess, her bubble, the fade into the spa room.
  void PassIntro() {
    h.Seconds(3.2);
    ASSERT_TRUE(h.Tap("LV5/changjing/duihuakuang/xiayiguan"));
    h.Seconds(1.1);
  }
  SceneObject* At(const std::string& path) { return h.FindAny("Canvas/" + path); }
  float AlphaOf(const std::string& path) { return At(path)->GetComponent<CanvasGroup>()->Alpha(); }
  bool Rays(const std::string& path) { return At(path)->GetComponent<CanvasGroup>()->blocksRaycasts; }
  ScrollRectTable* Table() { return At("Class1View/Table")->GetComponent<ScrollRectTable>(); }
  std::string ToolPath(const std::string& name) {
    return "Canvas/Class1View/Table/Strip/Page" + std::to_string(PageOf(name)) + "/Tools/" + name + "_slot/" + name;
  }
  DragImage_lv5* Tool(const std::string& name) { return h.FindAny(ToolPath(name))->GetComponent<DragImage_lv5>(); }
  // Turns the panel to the page by its arrows.
  void Page(int page) {
    for (int i = 0; i < 6 && Table()->currentIndex != page; ++i) {
      ASSERT_TRUE(h.Tap(Table()->currentIndex < page ? "Canvas/Right" : "Canvas/Left"));
      h.Seconds(0.6);
    }
    ASSERT_EQ(Table()->currentIndex, page);
  }
  // One carry of a tool onto a spot, let go there.
  void Carry(const std::string& from, const std::string& onto, double after = 0.1) {
    ASSERT_TRUE(h.Press(from)) << from;
    ASSERT_TRUE(h.DragTo("Canvas/" + onto, 6)) << onto;
    h.Release();
    h.Seconds(after);
  }
  void Drag(const std::string& tool, const std::string& onto, double after = 0.1) {
    Page(PageOf(tool));
    Carry(ToolPath(tool), onto, after);
  }
  // Screen pixels per world unit (the rub spot measures moves in world units).
  float PixelsPerUnit() {
    Camera* cam = Camera::Main();
    return 100.f / (cam->ScreenToWorldPoint({100, 0, 0}).x - cam->ScreenToWorldPoint({0, 0, 0}).x);
  }
  // Rubs the close-up's spot: a press at its centre, then one move per offset (world units, x).
  void Rub(const std::vector<float>& xs) {
    const Vec2 c = h.ScreenPointOf("Canvas/doudoutanchukuang/doudou");
    const float ppu = PixelsPerUnit();
    h.Press(c);
    for (float x : xs) h.DragTo(Vec2{c.x + x * ppu, c.y}, 1);
    h.Release();
  }
  // The magnifier on spot i, the needle, four wipes of the swab and the ointment: the spot is ready
  // to be rubbed.
  void ReadySpot(int i) {
    Drag("fangdajing", "fangjian/gongzhu/doudou" + std::to_string(i) + "_drop", 0.9);
    Carry("Canvas/doudoutanchukuang/gongju/fencizhen", "doudoutanchukuang/doudou", 1.3);
    for (int k = 0; k < 4; ++k) Carry("Canvas/doudoutanchukuang/gongju/mianbang", "doudoutanchukuang/doudou", 0.2);
    h.Seconds(0.6);
    Carry("Canvas/doudoutanchukuang/gongju/yaogao", "doudoutanchukuang/doudou", 1.4);
  }
  Piont* Spot() { return At("doudoutanchukuang/doudou")->GetComponent<Piont>(); }

  PlayHarness h;
  LV5* lv = nullptr;
};

TEST_F(SpaTest, TheWholeSpaFromTheIntroductionToTheMap) {
  SceneObject* next = At("xiayiguan");
  EXPECT_TRUE(h.FindAny("LV5/changjing")->ActiveSelf());
  PassIntro();
  EXPECT_FALSE(h.FindAny("LV5/changjing")->ActiveSelf()) << "the fade through black leaves the spa room";

  // Aroma lamp: a seeded recipe of three different flowers; only the first of them can be carried.
  Random::Seed(11);
  Drag("xiangxun0", "fangjian/xiangxun_drop", 0.5);
  EXPECT_TRUE(lv->isXiangXun);
  EXPECT_FLOAT_EQ(AlphaOf("xiangxun0_tishi"), 0) << "the hand that showed the lamp's place goes once it is there";
  EXPECT_TRUE(h.FindAny("Canvas/mask")->ActiveSelf());
  const int recipe[] = {lv->num1, lv->num2, lv->num3};
  EXPECT_LT(lv->num1, lv->num2);
  EXPECT_LT(lv->num2, lv->num3);
  EXPECT_GE(lv->num1, 1);
  EXPECT_LE(lv->num3, 5);
  for (int n = 1; n <= 5; ++n) {
    const bool drawn = std::find(std::begin(recipe), std::end(recipe), n) != std::end(recipe);
    EXPECT_EQ(At("xiangxuntanchukuang/kuang/" + std::to_string(n))->ActiveSelf(), drawn) << n;
    EXPECT_EQ(At("xiangxuntanchukuang/hua/" + std::to_string(n))->GetComponent<DragImage_lv5>()->Enabled(), n == lv->num1)
        << n;
  }
  h.Seconds(1.1);
  for (int k = 0; k < 3; ++k) {
    const std::string flower = std::to_string(recipe[k]);
    Carry("Canvas/xiangxuntanchukuang/hua/" + flower, "xiangxuntanchukuang/xiangxundeng", 1.5);
    EXPECT_FALSE(At("xiangxuntanchukuang/hua/" + flower)->GetComponent<DragImage_lv5>()->Enabled());
    EXPECT_NEAR(AlphaOf("xiangxuntanchukuang/xiangxundeng/hua/hua" + std::to_string(recipe[k] - 1)), 1, 0.01);
    if (k < 2) {
      EXPECT_TRUE(At("xiangxuntanchukuang/hua/" + std::to_string(recipe[k + 1]))->GetComponent<DragImage_lv5>()->Enabled());
    }
  }
  h.Seconds(1.1);
  ASSERT_TRUE(At("xiangxuntanchukuang/huochai")->ActiveSelf()) << "the lid is shut: the match comes out";
  EXPECT_TRUE(At("xiangxuntanchukuang/huochai/huochai0/huo")->ActiveSelf());
  EXPECT_FALSE(At("xiangxuntanchukuang/xiangxundeng/di")->ActiveSelf());
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-lv5-lamp.png");
  Carry("Canvas/xiangxuntanchukuang/huochai", "xiangxuntanchukuang/xiangxundeng", 0.1);
  EXPECT_EQ(Heard("香薰"), 1);
  EXPECT_TRUE(At("xiangxuntanchukuang/xiangxundeng/lazhu/lazhu0")->ActiveSelf());
  h.Seconds(1.7);
  EXPECT_EQ(Table()->currentIndex, 0);
  EXPECT_TRUE(h.FindAny("Canvas/mask")->ActiveSelf());
  h.Seconds(0.8);
  EXPECT_FALSE(h.FindAny("Canvas/mask")->ActiveSelf());
  EXPECT_EQ(Table()->currentIndex, 1) << "the next page once the lamp burns";
  EXPECT_FALSE(next->ActiveSelf());

  // Acne care, three spots; the page turns after the third.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ReadySpot(i);
    EXPECT_FALSE(At("fangjian/gongzhu/doudouchuli/doudou/doudou/doudou" + std::to_string(i))->ActiveSelf());
    EXPECT_EQ(lv->yaogao_num, i + 1);
    Rub({0.6f, 0, 0.6f, 0, 0.6f, 0, 0.6f, 0, 0.6f, 0});
    h.Seconds(0.8);
    EXPECT_FALSE(h.FindAny("Canvas/mask")->ActiveSelf());
  }
  EXPECT_FALSE(Tool("fangdajing")->Enabled());
  EXPECT_EQ(Table()->currentIndex, 2);

  // Essential oil, then four rubs of the palm.
  h.Seconds(0.5);
  Drag("jingyou", "fangjian/gongzhu/beibu", 1.4);
  EXPECT_NEAR(AlphaOf("fangjian/gongzhu/jingyou/jingyou_drag"), 1, 0.01);
  EXPECT_EQ(Heard("daoshui"), 1);
  for (int k = 0; k < 4; ++k) Drag("shouzhang", "fangjian/gongzhu/beibu", 0.3);
  EXPECT_FALSE(Tool("shouzhang")->Enabled());
  h.Seconds(0.8);
  EXPECT_FALSE(At("fangjian/gongzhu/jingyou")->ActiveSelf());
  EXPECT_EQ(Table()->currentIndex, 3);

  // Eight stones in one carry, the clock, eight taps, then the petals come out.
  EXPECT_FALSE(Tool("huaban")->Enabled());
  ASSERT_TRUE(h.Press(ToolPath("shitou")));
  for (int k = 0; k < 8; ++k) ASSERT_TRUE(h.DragTo("Canvas/fangjian/shitou_wei/shitou_wei" + std::to_string(k), 4));
  h.Release();
  EXPECT_EQ(Heard("桑拿石"), 8) << "each place takes one stone";
  h.Seconds(0.7);
  EXPECT_TRUE(lv->isShiTou);
  EXPECT_FALSE(Tool("shitou")->Enabled());
  h.Seconds(1);
  EXPECT_NEAR(AlphaOf("fangjian/shizhong"), 1, 0.01) << "the clock runs";
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-lv5-stones.png");
  h.Seconds(3.5);
  EXPECT_NEAR(AlphaOf("fangjian/shitou_biaozhudian"), 1, 0.01);
  EXPECT_TRUE(Rays("fangjian/shitou_biaozhudian"));
  for (int k = 0; k < 8; ++k) {
    EXPECT_FALSE(Tool("huaban")->Enabled()) << k;
    ASSERT_TRUE(h.Tap("Canvas/fangjian/shitou_biaozhudian/biaozhu" + std::to_string(k)));
  }
  EXPECT_EQ(lv->shitou_num, 8);
  EXPECT_EQ(Heard("点击掉"), 8);
  EXPECT_TRUE(Tool("huaban")->Enabled());
  h.Seconds(1.1);

  // The bath: aromatic oil and petals, the shower rinses both, the towel dries her.
  Drag("fangxiangyaolei", "fangjian/yugang/fangxiangyaolei", 1.8);
  EXPECT_NEAR(AlphaOf("fangjian/yugang/fangxiangyaolei"), 1, 0.01);
  Drag("huaban", "fangjian/yugang/yushui", 0.6);
  EXPECT_NEAR(AlphaOf("fangjian/yugang/huaban"), 1, 0.01);
  h.Seconds(0.5);
  EXPECT_EQ(Table()->currentIndex, 4);
  Drag("huasa", "fangjian/yugang/yushui", 0.6);
  EXPECT_FALSE(Tool("huasa")->Enabled());
  EXPECT_TRUE(At("fangjian/gongzhu/shuizhu")->ActiveSelf());
  ASSERT_TRUE(h.Press(ToolPath("maojin")));
  ASSERT_TRUE(h.DragTo("Canvas/fangjian/gongzhu/shenti_drop", 6));
  h.Seconds(2.1);
  h.Release();
  EXPECT_FALSE(At("fangjian/gongzhu/shuizhu")->ActiveSelf());
  EXPECT_FALSE(Tool("maojin")->Enabled());
  EXPECT_FALSE(next->ActiveSelf());

  // The skin cream is the last tool: the next button comes out with the little success.
  const int cheers = Heard("小成功");
  // On its way it passes over the bath water.
  Drag("hufushuang", "fangjian/tui/hufushuang_drop", 3.2);
  EXPECT_NEAR(AlphaOf("fangjian/tui/neiyihenji"), 0, 0.01);
  EXPECT_NEAR(AlphaOf("fangjian/yugang/yushui"), 1, 0.01) << "the cream is rubbed in where it belongs only";
  EXPECT_TRUE(next->ActiveSelf());
  EXPECT_EQ(Heard("小成功"), cheers + 2) << "the cream's sparkle and the level's";
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-lv5-done.png");

  // Finish: the click before effect 0 and "ok", level 6 due, the map a second later.
  Audio::Silent()->ClearEvents();
  auto celebrations = [&] { return ChildrenNamed(h, "Canvas", "BigSuccess1(Clone)"); };
  const int before = celebrations();
  ASSERT_TRUE(h.Tap("Canvas/xiayiguan"));
  EXPECT_EQ(celebrations(), before + 1) << "effect 0, the level's celebration";
  const std::vector<std::string> heard = Audio::Silent()->PlayedNames();
  const auto click = std::find(heard.begin(), heard.end(), "click_btn");
  ASSERT_NE(click, heard.end());
  EXPECT_NE(std::find(click, heard.end(), "ok"), heard.end()) << "the click before the level sound";
  EXPECT_EQ(Globe::LV_Num(), 6);
  h.Seconds(0.9);
  EXPECT_EQ(Scenes::ActiveSceneName(), "LV5");
  EXPECT_FALSE(HuangGuanJinDu::instance()) << "nothing in the level fills a crown, so none waits empty";
  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "DiTu" && !Loading(); }, 8));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

// One care step of the spa as a child plays it, each a page or two of the panel.
using SpaStep = void (*)(SpaTest&);

struct SpaOrder {
  const char* name;
  std::vector<SpaStep> steps;
};

void LampStep(SpaTest& t) {
  t.Drag("xiangxun0", "fangjian/xiangxun_drop", 1.6);
  LV5* lv = t.lv;
  for (int n : {lv->num1, lv->num2, lv->num3})
    t.Carry("Canvas/xiangxuntanchukuang/hua/" + std::to_string(n), "xiangxuntanchukuang/xiangxundeng", 1.5);
  t.h.Seconds(1.1);
  t.Carry("Canvas/xiangxuntanchukuang/huochai", "xiangxuntanchukuang/xiangxundeng", 2.6);
}
void AcneStep(SpaTest& t) {
  for (int i = 0; i < 3; ++i) {
    t.ReadySpot(i);
    t.Rub({0.6f, 0, 0.6f, 0, 0.6f, 0, 0.6f, 0, 0.6f, 0});
    t.h.Seconds(0.8);
  }
}
void OilStep(SpaTest& t) { t.Drag("jingyou", "fangjian/gongzhu/beibu", 1.4); }
void MassageStep(SpaTest& t) {
  for (int k = 0; k < 4; ++k) t.Drag("shouzhang", "fangjian/gongzhu/beibu", 0.3);
  t.h.Seconds(0.8);
}
void StonesStep(SpaTest& t) {
  t.Page(3);
  ASSERT_TRUE(t.h.Press(t.ToolPath("shitou")));
  for (int k = 0; k < 8; ++k) ASSERT_TRUE(t.h.DragTo("Canvas/fangjian/shitou_wei/shitou_wei" + std::to_string(k), 4));
  t.h.Release();
  t.h.Seconds(5.2);
  for (int k = 0; k < 8; ++k) ASSERT_TRUE(t.h.Tap("Canvas/fangjian/shitou_biaozhudian/biaozhu" + std::to_string(k)));
  t.h.Seconds(1.1);
}
void BathOilStep(SpaTest& t) { t.Drag("fangxiangyaolei", "fangjian/yugang/fangxiangyaolei", 1.8); }
void PetalsStep(SpaTest& t) { t.Drag("huaban", "fangjian/yugang/yushui", 1.1); }
void ShowerStep(SpaTest& t) { t.Drag("huasa", "fangjian/yugang/yushui", 0.6); }
// Rubbed dry with the finger held down until the towel is used up.
void TowelStep(SpaTest& t) {
  t.Page(4);
  ASSERT_TRUE(t.h.Press(t.ToolPath("maojin")));
  ASSERT_TRUE(t.h.DragTo("Canvas/fangjian/gongzhu/shenti_drop", 6));
  t.h.Seconds(2.1);
  t.h.Release();
  t.h.Seconds(0.3);
}
void CreamStep(SpaTest& t) { t.Drag("hufushuang", "fangjian/tui/hufushuang_drop", 3.2); }

void PrintTo(const SpaOrder& order, std::ostream* os) { *os << order.name; }

class SpaOrderTest : public SpaTest, public ::testing::WithParamInterface<SpaOrder> {};

// The arrows reach every page at any moment, so a child may take the care steps in any order the
// steps themselves allow (the petals after the stones, the towel after the rinse of the bath oil, the
// massage after the oil): every such order uses up every tool and brings the next button.
TEST_P(SpaOrderTest, EveryOrderThePanelAllowsEndsWithTheNextButton) {
  PassIntro();
  Random::Seed(11);
  ASSERT_FALSE(GetParam().steps.empty());
  for (SpaStep step : GetParam().steps) {
    step(*this);
    if (HasFatalFailure()) return;
    h.Seconds(0.6);  // the panel turns its page
  }
  for (DragImage_lv5* tool : At("Class1View")->GetComponentsInChildren<DragImage_lv5>())
    EXPECT_FALSE(tool->Enabled()) << tool->GetObject()->Name() << " is still to be used";
  ASSERT_TRUE(At("xiayiguan")->ActiveSelf());
  ASSERT_TRUE(h.Tap("Canvas/xiayiguan"));
  ASSERT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "DiTu" && !Loading(); }, 8));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SpaOrderTest,
    ::testing::Values(
        SpaOrder{"PageByPage", {LampStep, AcneStep, OilStep, MassageStep, StonesStep, BathOilStep, PetalsStep,
                                ShowerStep, TowelStep, CreamStep}},
        SpaOrder{"BathBeforeTheOil", {StonesStep, PetalsStep, BathOilStep, ShowerStep, TowelStep, CreamStep, OilStep,
                                      MassageStep, AcneStep, LampStep}},
        SpaOrder{"CreamAndShowerFirstMassageBeforeTheOil",
                 {CreamStep, ShowerStep, MassageStep, StonesStep, BathOilStep, PetalsStep, ShowerStep, TowelStep,
                  OilStep, MassageStep, LampStep, AcneStep}}),
    [](const ::testing::TestParamInfo<SpaOrder>& order) { return std::string(order.param.name); });

// While the princess greets the child, the settings button at the top right is there to press: the
// fan opens over the introduction and its map button leads to the story map.
TEST_F(SpaTest, TheSettingsMenuAnswersDuringTheIntroduction) {
  h.Seconds(2.5);
  const std::string pack = "Canvas/ButtonPackage/";
  ASSERT_TRUE(h.Tap(pack + "Setting"));
  h.Seconds(0.5);
  EXPECT_TRUE(h.FindAny(pack.substr(0, pack.size() - 1))->GetComponent<ButtonPackage>()->isOpen);
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-lv5-intro-menu.png");
  EXPECT_TRUE(h.FindAny("LV5/changjing")->ActiveSelf()) << "still in the introduction";
  ASSERT_TRUE(h.Tap(pack + "Map"));
  EXPECT_TRUE(FramesUntil(h, [&] { return Scenes::ActiveSceneName() == "DiTu" && !Loading(); }, 8));
}

// The menu opened and closed by its cancel button while the princess greets the child: the mask it
// leaves behind lies under the spa room, so the first tool carried afterwards still reaches its spot.
TEST_F(SpaTest, AToolCarriedAfterTheMenuWasOpenedAndClosedInTheIntroductionReachesItsSpot) {
  h.Seconds(2.5);
  ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/Setting"));
  h.Seconds(0.5);
  ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/Cancel"));
  h.Seconds(0.5);
  PassIntro();
  ASSERT_FALSE(h.FindAny("LV5/changjing")->ActiveSelf());
  Drag("xiangxun0", "fangjian/xiangxun_drop", 0.5);
  EXPECT_TRUE(lv->isXiangXun) << "the lamp reached its table";
  EXPECT_TRUE(h.FindAny("Canvas/mask")->ActiveSelf()) << "the lamp's close-up opens";
}

// A careless child: the ointment carried onto the spot twice before the rub, the panel turned away
// and back. The panel still turns past the magnifier only once the third spot is rubbed in.
TEST_F(SpaTest, ThePanelTurnsPastTheMagnifierOnlyAfterTheThirdSpotsRub) {
  PassIntro();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ReadySpot(i);
    if (i == 0) Carry("Canvas/doudoutanchukuang/gongju/yaogao", "doudoutanchukuang/doudou", 1.4);
    Rub({0.6f, 0, 0.6f, 0, 0.6f, 0, 0.6f, 0, 0.6f, 0});
    h.Seconds(0.8);
    ASSERT_FALSE(h.FindAny("Canvas/mask")->ActiveSelf());
    EXPECT_EQ(Table()->currentIndex, i < 2 ? 1 : 2) << "the magnifier's page stays until the third spot is done";
  }
  EXPECT_FALSE(Tool("fangdajing")->Enabled());
  h.Seconds(0.6);
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-lv5-after-acne.png");
}

// The page arrows as drawn: an arrow's head is taller than its shaft, so the left arrow is taller left
// of its middle and the right one right of it; and each pages its own way.
TEST_F(SpaTest, ThePageArrowsPointTheWayTheyPage) {
  PassIntro();
  ASSERT_TRUE(h.Tap("Canvas/Right"));
  h.Seconds(0.6);
  ASSERT_EQ(Table()->currentIndex, 1);
  Texture frame(1, 1);
  ASSERT_TRUE(h.ReadFrame(frame));
  // Rows of the arrow's purple in a column of the frame, over the button's height.
  auto tall = [&](Vec2 at, float dx) {
    int rows = 0;
    for (int dy = -32; dy <= 32; ++dy) {
      Color c = frame.GetPixel(static_cast<int>(at.x + dx), static_cast<int>(at.y) + dy);
      rows += std::abs(c.r - 0.6f) < 0.08f && std::abs(c.g - 0.45f) < 0.08f && std::abs(c.b - 0.75f) < 0.08f;
    }
    return rows;
  };
  const Vec2 left = h.ScreenPointOf("Canvas/Left"), right = h.ScreenPointOf("Canvas/Right");
  EXPECT_GT(tall(left, -10), tall(left, 10) + 6) << "the left arrow's head points left";
  EXPECT_GT(tall(right, 10), tall(right, -10) + 6) << "the right arrow's head points right";
  ASSERT_TRUE(h.Tap("Canvas/Left"));
  h.Seconds(0.6);
  EXPECT_EQ(Table()->currentIndex, 0);
}

// Whatever the draw, the recipe holds three different flowers of the first five, in ascending order,
// and only the first of them can be carried.
TEST_F(SpaTest, EveryRecipeHoldsThreeDifferentFlowersAndArmsTheFirst) {
  auto* recipe = At("xiangxuntanchukuang/kuang")->GetComponent<KuangRand>();
  bool seen[6] = {};
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    for (int n = 1; n <= 5; ++n) {
      SetActive(At("xiangxuntanchukuang/kuang/" + std::to_string(n)), false);
      At("xiangxuntanchukuang/hua/" + std::to_string(n))->GetComponent<DragImage_lv5>()->SetEnabled(false);
    }
    Random::Seed(seed);
    recipe->ShowRand();
    ASSERT_LT(lv->num1, lv->num2);
    ASSERT_LT(lv->num2, lv->num3);
    ASSERT_GE(lv->num1, 1);
    ASSERT_LE(lv->num3, 5);
    int shown = 0;
    for (int n = 1; n <= 5; ++n) {
      const bool drawn = n == lv->num1 || n == lv->num2 || n == lv->num3;
      shown += At("xiangxuntanchukuang/kuang/" + std::to_string(n))->ActiveSelf();
      EXPECT_EQ(At("xiangxuntanchukuang/kuang/" + std::to_string(n))->ActiveSelf(), drawn) << n;
      EXPECT_EQ(At("xiangxuntanchukuang/hua/" + std::to_string(n))->GetComponent<DragImage_lv5>()->Enabled(), n == lv->num1);
      seen[n] = seen[n] || drawn;
    }
    EXPECT_EQ(shown, 3);
  }
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(seen[n]) << "flower " << n << " is never drawn";
}

// The towel only dries her after the bath oil was rinsed; rubbing in passes adds up to 2 s.
TEST_F(SpaTest, TheTowelAddsUpItsPassesToTwoSeconds) {
  PassIntro();
  SetActive(At("fangjian/gongzhu/shuizhu"), true);
  auto* spot = At("fangjian/gongzhu/shenti_drop")->GetComponent<DropImage_lv5>();
  // Before the rinse of the aromatic oil: nothing.
  Page(4);
  ASSERT_TRUE(h.Press(ToolPath("maojin")));
  ASSERT_TRUE(h.DragTo("Canvas/fangjian/gongzhu/shenti_drop", 6));
  h.Seconds(0.5);
  EXPECT_FALSE(spot->isTime);
  h.Release();
  lv->isfangxiangyou = true;
  // Three passes: 0.8 s, 0.8 s, then the rest; leaving only pauses.
  for (double pass : {0.8, 0.8}) {
    ASSERT_TRUE(h.Press(ToolPath("maojin")));
    ASSERT_TRUE(h.DragTo("Canvas/fangjian/gongzhu/shenti_drop", 6));
    h.Seconds(pass);
    ASSERT_TRUE(h.DragTo("Canvas/Class1View", 4));
    EXPECT_FALSE(spot->isTime);
    h.Release();
    h.Seconds(0.2);
  }
  // Let go on the spot: the rubbing stops there too.
  ASSERT_TRUE(h.Press(ToolPath("maojin")));
  ASSERT_TRUE(h.DragTo("Canvas/fangjian/gongzhu/shenti_drop", 6));
  h.Release();
  h.Seconds(0.3);
  EXPECT_FALSE(spot->isTime);
  EXPECT_GT(spot->time, 1.5f);
  EXPECT_LT(spot->time, 2.f);
  EXPECT_TRUE(Tool("maojin")->Enabled());
  EXPECT_TRUE(At("fangjian/gongzhu/shuizhu")->ActiveSelf());
  EXPECT_GT(At("maojin_jindu/jindutiao0")->GetComponent<Image>()->FillAmount(), 0.75f);
  ASSERT_TRUE(h.Press(ToolPath("maojin")));
  ASSERT_TRUE(h.DragTo("Canvas/fangjian/gongzhu/shenti_drop", 6));
  h.Seconds(0.5);
  h.Release();
  EXPECT_FALSE(At("fangjian/gongzhu/shuizhu")->ActiveSelf());
  EXPECT_FALSE(Tool("maojin")->Enabled());
  EXPECT_EQ(spot->time, 0);
  EXPECT_GE(Heard("shua"), 1);
}

// The palm counts only on poured oil; the fourth rub finishes it, later rubs do not again.
TEST_F(SpaTest, ThePalmWorksOnlyAfterTheOil) {
  PassIntro();
  auto* back = At("fangjian/gongzhu/beibu")->GetComponent<DropImage_lv5>();
  for (int k = 0; k < 3; ++k) Drag("shouzhang", "fangjian/gongzhu/beibu", 0.3);
  EXPECT_EQ(back->num, 0);
  EXPECT_EQ(Heard("shua"), 3);
  EXPECT_TRUE(Tool("shouzhang")->Enabled());
  Drag("jingyou", "fangjian/gongzhu/beibu", 1.4);
  for (int k = 0; k < 3; ++k) Drag("shouzhang", "fangjian/gongzhu/beibu", 0.3);
  EXPECT_EQ(back->num, 3);
  EXPECT_TRUE(Tool("shouzhang")->Enabled());
  const int cheers = Heard("小成功");
  Drag("shouzhang", "fangjian/gongzhu/beibu", 0.3);
  EXPECT_TRUE(back->isShou);
  EXPECT_FALSE(Tool("shouzhang")->Enabled());
  EXPECT_EQ(Heard("小成功"), cheers + 1);
  EXPECT_NEAR(At("shouzhang_jindu/jindutiao0")->GetComponent<Image>()->FillAmount(), 1, 0.01);
}

// A child sees which tools are done: the tick comes over a tool when it is used up, not while it still
// works (the palm before its fourth rub), nor on one that waits to come into play (the petals).
TEST_F(SpaTest, AToolLooksUsedOnceItIsUsedUpAndNotBefore) {
  PassIntro();
  auto used = [&](const std::string& tool) { return h.FindAny(ToolPath(tool) + "/Used")->ActiveInHierarchy(); };
  for (const char* tool : {"xiangxun0", "jingyou", "shouzhang", "huaban"}) EXPECT_FALSE(used(tool)) << tool;
  EXPECT_FALSE(Tool("huaban")->Enabled()) << "the petals wait for the stones";
  Drag("jingyou", "fangjian/gongzhu/beibu", 1.4);
  EXPECT_TRUE(used("jingyou"));
  for (int k = 0; k < 3; ++k) Drag("shouzhang", "fangjian/gongzhu/beibu", 0.3);
  EXPECT_FALSE(used("shouzhang")) << "three rubs of four";
  Drag("shouzhang", "fangjian/gongzhu/beibu", 0.3);
  EXPECT_TRUE(used("shouzhang"));
  EXPECT_FALSE(used("huaban"));
  // A tool taken into play again loses its tick.
  Tool("jingyou")->SetEnabled(true);
  EXPECT_FALSE(used("jingyou"));
}

// The shower rinses what is in the bath and stays in play until it has seen both additions.
TEST_F(SpaTest, TheShowerRetiresOnlyOnceBothAdditionsWereRinsed) {
  PassIntro();
  struct Case {
    float oil, petals;
    bool oilFlag, petalsFlag, retired;
  };
  for (const Case& c : {Case{0, 0, false, false, false}, Case{1, 0, true, false, false}, Case{0, 1, true, true, true}}) {
    SCOPED_TRACE(c.oil + 2 * c.petals);
    SetAlpha(At("fangjian/yugang/fangxiangyaolei"), c.oil);
    SetAlpha(At("fangjian/yugang/huaban"), c.petals);
    SetActive(At("fangjian/gongzhu/shuizhu"), false);
    Drag("huasa", "fangjian/yugang/yushui", 0.6);
    EXPECT_EQ(lv->isfangxiangyou, c.oilFlag);
    EXPECT_EQ(lv->isHuaban, c.petalsFlag);
    EXPECT_EQ(!Tool("huasa")->Enabled(), c.retired);
    EXPECT_TRUE(At("fangjian/gongzhu/shuizhu")->ActiveSelf());
    EXPECT_NEAR(AlphaOf("fangjian/yugang/huaban"), 0, 0.01);
    EXPECT_NEAR(AlphaOf("fangjian/yugang/fangxiangyaolei"), 0, 0.01);
  }
}

// Rubbing the ointment in: moves of up to half a unit count nothing, just over counts one; the tenth ends
// the spot, and the same drag rubbing on counts nothing more until the next ointment.
TEST_F(SpaTest, RubsCountPastHalfAUnitAndStopAtTheTenth) {
  PassIntro();
  ReadySpot(0);
  Piont* spot = Spot();
  ASSERT_TRUE(spot->GetObject()->GetComponent<Collider2D>()->Enabled());
  Rub({0.48f, 0.0f, 0.48f, 0.0f});
  EXPECT_EQ(spot->jidu_num, 0);
  Rub({0.53f, 0.0f, 0.53f});
  EXPECT_EQ(spot->jidu_num, 3);
  h.Seconds(0.3);
  EXPECT_NEAR(Spot()->jindutiao->GetTransform()->GetChild(2)->GetObject()->GetComponent<Image>()->FillAmount(), 0.3f, 0.01);
  const int cheers = Heard("小成功");
  // Seven more end the spot; the drag goes on over the spot.
  Rub({0.0f, 0.6f, 0.0f, 0.6f, 0.0f, 0.6f, 0.0f, 0.6f, 0.0f, 0.6f, 0.0f, 0.6f});
  EXPECT_EQ(Heard("小成功"), cheers + 1);
  EXPECT_FALSE(spot->isOnMouse);
  h.Seconds(0.8);
  EXPECT_EQ(spot->jidu_num, 0);
  EXPECT_EQ(Table()->currentIndex, 1) << "the page stays until the third spot";
  EXPECT_FALSE(h.FindAny("Canvas/mask")->ActiveSelf());
  // The next spot rubs from nothing again.
  ReadySpot(1);
  Rub({0.6f, 0.0f});
  EXPECT_EQ(spot->jidu_num, 2);
}

// The rub spot alone, on a picture that still takes the finger once the spot's collider is off: the
// tenth rub ends it, and the drag rubbing on over it counts and cheers nothing more.
TEST(SpaRubSpot, TheTenthRubEndsTheSpotUnderAFingerThatStaysOnIt) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Spot", CameraCanvasScene(R"(
    {"name": "Spot", "rect": {"size": [200, 200]},
     "components": [{"Image": {}}, {"BoxCollider": {"size": [200, 200]}}, {"Piont": {}}]})")));
  h.Frame();
  Piont* spot = h.Find("Canvas/Spot")->GetComponent<Piont>();
  Camera* cam = Camera::Main();
  ASSERT_TRUE(cam);
  const float ppu = 1.f / (cam->ScreenToWorldPoint({1, 0, 0}).x - cam->ScreenToWorldPoint({0, 0, 0}).x);
  const Vec2 c = h.ScreenPointOf("Canvas/Spot");
  const int cheers = Heard("小成功");
  h.Press(c);
  for (int k = 0; k < 14; ++k) h.MoveTo(Vec2{c.x + (k % 2 ? 0.0f : 0.6f) * ppu, c.y});
  EXPECT_EQ(spot->jidu_num, 10);
  EXPECT_EQ(Heard("小成功"), cheers + 1);
  EXPECT_FALSE(spot->GetObject()->GetComponent<Collider2D>()->Enabled());
  h.Release();
}

// One swab carry that leaves the spot and comes back wipes twice; the fourth wipe brings the ointment.
TEST_F(SpaTest, ASwabPassCountsEachEntryAsAWipe) {
  PassIntro();
  Drag("fangdajing", "fangjian/gongzhu/doudou0_drop", 0.9);
  Carry("Canvas/doudoutanchukuang/gongju/fencizhen", "doudoutanchukuang/doudou", 1.3);
  auto* spot = At("doudoutanchukuang/doudou")->GetComponent<DropImage_lv5>();
  const int wipes = Heard("shua");
  ASSERT_TRUE(h.Press("Canvas/doudoutanchukuang/gongju/mianbang"));
  ASSERT_TRUE(h.DragTo("Canvas/doudoutanchukuang/doudou", 6));
  ASSERT_TRUE(h.DragTo("Canvas/doudoutanchukuang/cipo", 1));
  h.DragTo(h.ScreenPointOf("Canvas/doudoutanchukuang/doudou") + Vec2{0, 200}, 3);
  ASSERT_TRUE(h.DragTo("Canvas/doudoutanchukuang/doudou", 3));
  h.Release();
  h.Seconds(0.3);
  EXPECT_EQ(spot->num, 2);
  EXPECT_EQ(Heard("shua"), wipes + 2);
  EXPECT_NEAR(AlphaOf("doudoutanchukuang/zhakai"), 0.5f, 0.01);
  EXPECT_NEAR(At("doudoutanchukuang/gongju/yaogao")->GetTransform()->Position().x, 5, 0.01) << "still parked";
  for (int k = 0; k < 2; ++k) Carry("Canvas/doudoutanchukuang/gongju/mianbang", "doudoutanchukuang/doudou", 0.2);
  h.Seconds(0.6);
  EXPECT_NEAR(At("doudoutanchukuang/gongju/yaogao")->GetTransform()->Position().x, 0, 0.01);
  EXPECT_NEAR(At("doudoutanchukuang/gongju/mianbang")->GetTransform()->Position().x, -5, 0.01);
}

// Before the eighth stone the clock waits; the stone places close as they fill.
TEST_F(SpaTest, StonesFillEachPlaceOnceAndStartTheClockAtEight) {
  PassIntro();
  Page(3);
  ASSERT_TRUE(h.Press(ToolPath("shitou")));
  for (int k = 0; k < 7; ++k) ASSERT_TRUE(h.DragTo("Canvas/fangjian/shitou_wei/shitou_wei" + std::to_string(k), 4));
  ASSERT_TRUE(h.DragTo("Canvas/fangjian/shitou_wei/shitou_wei0", 4));
  h.Release();
  h.Seconds(1);
  EXPECT_EQ(Heard("桑拿石"), 7);
  EXPECT_FALSE(lv->isShiTou);
  EXPECT_TRUE(Tool("shitou")->Enabled());
  EXPECT_NEAR(AlphaOf("fangjian/shizhong"), 0, 0.01);
  EXPECT_FALSE(Rays("fangjian/shitou_wei/shitou_wei0"));
  Carry(ToolPath("shitou"), "fangjian/shitou_wei/shitou_wei7", 0.7);
  EXPECT_TRUE(lv->isShiTou);
  EXPECT_FALSE(Tool("shitou")->Enabled());
}

// With the level gone (its scene half torn down) the spa's pieces do nothing.
TEST_F(SpaTest, SpaPiecesWithoutTheirLevelDoNothing) {
  SceneObject* lamp = At("fangjian/xiangxun_drop");
  SceneObject* marker = At("fangjian/shitou_biaozhudian/biaozhu0");
  Destroy(h.FindAny("LV5"));
  h.Frame();
  ASSERT_FALSE(LV5::instance.Get());
  Audio::Silent()->ClearEvents();
  PointerEventData data;
  for (const char* tool : {"xiangxun0", "shitou", "huasa"}) {
    data.pointerDrag.Reset(h.FindAny(ToolPath(tool)));
    lamp->GetComponent<DropImage_lv5>()->OnPointerEnter(data);
    At("fangjian/shitou_wei/shitou_wei0")->GetComponent<DropImage_lv5>()->OnPointerEnter(data);
  }
  At("xiangxuntanchukuang/kuang")->GetComponent<KuangRand>()->ShowRand();
  marker->GetComponent<ClickShiTou>()->OnClick(data);
  At("fangjian/xiangxun_drop")->GetComponent<DropImage_lv5>()->ShowXiangxundeng(2);
  h.Seconds(1.1);
  EXPECT_TRUE(Audio::Silent()->PlayedNames().empty());
  EXPECT_TRUE(Rays("fangjian/shitou_wei/shitou_wei0"));
  EXPECT_FALSE(At("xiangxuntanchukuang/hua/1")->GetComponent<DragImage_lv5>()->Enabled());
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

}  // namespace
