// The story game on the shipped scenes: the opening, the story map and level 1, played by taps and
// drags under the fixed step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "src/core/Globe.h"
#include "src/core/presentation/ViewItemDisplay.h"
#include "src/scenes/story/DiTu.h"
#include "src/scenes/story/LV1.h"
#include "tests/play/PlaySupport.h"
#include "tests/play/SoakWatch.h"

namespace {

using namespace play;

int Heard(const std::string& sound) { return Audio::Silent()->PlayCount(sound); }

class StoryGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Scenes::LoadBuildList());
    Globe::LV_Num = 0;
  }
  void Load(const char* scene) {
    ASSERT_TRUE(h.LoadScene(scene)) << h.Logs().Dump();
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
  SceneObject* At(const std::string& path) { return h.FindAny("Canvas/" + path); }
  void Shot(const std::string& name) {
    h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-" + name + ".png");
  }
  bool Arrives(const std::string& scene, double seconds = 8) {
    return FramesUntil(h, [&] { return Scenes::ActiveSceneName() == scene && !Loading(); }, seconds);
  }
  int EffectsUnderCanvas(const std::string& name) {
    Transform* canvas = h.Find("Canvas")->GetTransform();
    int n = 0;
    for (int i = 0; i < canvas->ChildCount(); ++i)
      if (canvas->GetChild(i)->Name() == name + "(Clone)") ++n;
    return n;
  }
  PlayHarness h;
};

TEST_F(StoryGameTest, TheOpeningPlaysItsTitleAndItsStartButtonLeadsToTheMapHalfASecondLater) {
  Load("KaiChang");
  Image* title = At("startTitle/title")->GetComponent<Image>();
  h.Seconds(1.3);
  EXPECT_GT(title->FillAmount(), 0.2f);
  EXPECT_LT(title->FillAmount(), 1.0f);
  EXPECT_EQ(Heard("光魔法"), 1);
  h.Seconds(1.5);
  EXPECT_FLOAT_EQ(title->FillAmount(), 1);
  Shot("kaichang");
  ASSERT_TRUE(h.Tap("Canvas/kaishi"));
  EXPECT_EQ(EffectsUnderCanvas("StarBurst"), 1) << "effect 11";
  h.Seconds(0.45);
  EXPECT_FALSE(Loading());
  h.Seconds(0.1);
  EXPECT_TRUE(Loading());
  EXPECT_TRUE(Arrives("DiTu"));
}

TEST_F(StoryGameTest, TheOpeningsBackButtonLeadsToMap) {
  Load("KaiChang");
  h.Seconds(0.5);
  ASSERT_TRUE(h.Tap("Canvas/fanhui"));
  EXPECT_TRUE(Arrives("Map"));
}

struct MapCase {
  int level;
  float shownAtOnce;  // the bar right after the map is made
  float restsAt;
  double scrollEnds;  // seconds after the first frame
};

class StoryMapTest : public StoryGameTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(StoryMapTest, ScrollsToTheLevelsStretchWithTheButtonsDeadUntilItEnds) {
  const MapCase c = GetParam();
  Globe::LV_Num = c.level;
  Load("DiTu");
  auto* bar = At("Scrollbar_Horizontal")->GetComponent<Scrollbar>();
  auto* one = At("Scroll View/Content/guanqia/1")->GetComponent<Button>();
  h.Frame();
  EXPECT_NEAR(bar->Value(), c.shownAtOnce, 0.01);
  EXPECT_FALSE(one->interactable);
  h.Seconds(c.scrollEnds - 0.15);
  EXPECT_FALSE(one->interactable) << "still scrolling";
  if (c.level > 1) {
    EXPECT_GT(bar->Value(), DiTu::StartValue(c.level) + 0.01f);
  }
  h.Seconds(0.3);
  EXPECT_TRUE(one->interactable);
  EXPECT_NEAR(bar->Value(), c.restsAt, 0.005);
  // The marker stands at the level's button (or where the scene put it on a first visit).
  Transform* holder = At("Scroll View/Content/renwu")->GetTransform();
  const int n = c.level == 0 ? 1 : c.level;
  Vec3 spot = At("Scroll View/Content/guanqia/" + std::to_string(n) + "/dian")->GetTransform()->Position();
  if (c.level != 0) {
    EXPECT_NEAR((holder->Position() - (spot + Vec3{0.01f, -0.3f, 0})).Length(), 0, 0.001);
  }
  if (c.level == 4) Shot("ditu");
  // A tap: its sound and effect, the level due set, the level loaded half a second later.
  one->GetObject()->SetActive(true);
  At("Scroll View/Content/guanqia/2")->SetActive(true);
  At("Scroll View/Content/guanqia/2")->GetComponent<Button>()->interactable = true;
  if (c.level >= 2) {
    // Level 1's button may be off screen now; tap it by its click.
    one->onClick.Invoke();
  } else {
    ASSERT_TRUE(h.Tap("Canvas/Scroll View/Content/guanqia/1"));
  }
  EXPECT_EQ(Heard("关卡"), 1);
  EXPECT_EQ(Globe::LV_Num, 1);
  EXPECT_EQ(EffectsUnderCanvas("Star"), 1) << "effect 12";
  At("Scroll View/Content/guanqia/2")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(Heard("关卡"), 1) << "only the first tap of the visit counts";
  EXPECT_EQ(Globe::LV_Num, 1);
  h.Seconds(0.45);
  EXPECT_FALSE(Loading());
  EXPECT_TRUE(Arrives("LV1"));
}

INSTANTIATE_TEST_SUITE_P(Levels, StoryMapTest,
                         ::testing::Values(MapCase{0, 1, 0, 6}, MapCase{1, 1, 0, 6}, MapCase{4, 0.28f, 0.41f, 1.5},
                                           MapCase{8, 0.85f, 0.97f, 1.5}),
                         [](const ::testing::TestParamInfo<MapCase>& i) { return "LV_Num" + std::to_string(i.param.level); });

}  // namespace

namespace {

class LetterTest : public StoryGameTest {
 protected:
  void SetUp() override {
    StoryGameTest::SetUp();
    Globe::LV_Num = 1;
    Load("LV1");
    h.Frame();
  }
  LV1* Level() { return LV1::instance.Get(); }
  bool Showing(const std::string& path) {
    auto* v = At(path)->GetComponent<ViewItemDisplay>();
    return v && v->isShowing();
  }
};

// Waits until the level's stage change (its crown step included) has ended.
#define WAIT_STAGE() ASSERT_TRUE(FramesUntil(h, [&] { return !Level()->isClick; }, 6))

TEST_F(LetterTest, AChildWritesTheLetterAndSendsItWithThePigeonBackToTheMap) {
  h.Seconds(3.2);
  EXPECT_TRUE(Showing("Intro/ren"));
  EXPECT_TRUE(Showing("Intro/duihuakuang"));
  ASSERT_TRUE(h.Tap("Canvas/Intro/duihuakuang/xiayiguan"));
  h.Seconds(1.6);
  ASSERT_TRUE(Showing("Stage/kaizhi"));

  // Papers: the chooser takes no tap while the chosen one fades in.
  const std::string papers = "Canvas/Stage/kaizhi/kaizhi_ui/";
  ASSERT_TRUE(h.Tap(papers + "kazhi2"));
  EXPECT_EQ(Heard("换形状"), 1);
  h.Seconds(0.1);
  h.Tap(papers + "kazhi3");
  EXPECT_EQ(Heard("换形状"), 1) << "blocked while the paper fades in";
  h.Seconds(0.3);
  ASSERT_TRUE(h.Tap(papers + "kazhi3"));
  EXPECT_EQ(Heard("换形状"), 2);
  h.Seconds(0.4);
  EXPECT_FLOAT_EQ(At("Stage/kazhiall/kazhi/paper3")->GetComponent<CanvasGroup>()->Alpha(), 1);
  EXPECT_FLOAT_EQ(At("Stage/kazhiall/kazhi/paper2")->GetComponent<CanvasGroup>()->Alpha(), 0);
  Image* crown = At("Crown/2/24")->GetComponent<Image>();
  ASSERT_TRUE(h.Tap(papers + "queren"));
  EXPECT_TRUE(Level()->isClick);
  h.Seconds(0.5);
  h.Tap(papers + "kazhi1");
  EXPECT_EQ(Heard("换形状"), 2) << "ignored during the crown step";
  WAIT_STAGE();
  const float oneStep = crown->FillAmount();
  EXPECT_GT(oneStep, 0.1f);
  h.Seconds(0.5);
  ASSERT_TRUE(Showing("Stage/class1_view"));

  // Decorations: a sticker with its frame; a double tap on the finish button moves the crown once.
  ASSERT_TRUE(h.Tap("Canvas/Stage/class1_view/Item1"));
  h.Seconds(0.5);
  EXPECT_TRUE(At("Stage/kazhiall/zhuangshi/zhuangshi1")->ActiveInHierarchy());
  EXPECT_TRUE(At("Stage/class1_view/zhuangshiguanbi")->ActiveInHierarchy());
  EXPECT_TRUE(Showing("Stage/kazhiall/Frame"));
  Shot("lv1-frame");
  ASSERT_TRUE(h.Tap("Canvas/Stage/class1_view/FinishBtn"));
  h.Frames(3);
  h.Tap("Canvas/Stage/class1_view/FinishBtn");
  WAIT_STAGE();
  EXPECT_NEAR(crown->FillAmount(), 2 * oneStep, 0.001);
  EXPECT_TRUE(Showing("Stage/huabi"));
  EXPECT_TRUE(At("Stage/zhuomianfushi")->GetComponent<CanvasGroup>()->blocksRaycasts);

  // Colours: the pen paints a card; the tick appears.
  ASSERT_TRUE(h.Press("Canvas/Stage/huabi/huabi_pen"));
  Vec2 card = h.ScreenPointOf("Canvas/Stage/huabi/ziti/ka1");
  for (int i = 0; i < 6; ++i) h.DragTo(card + Vec2{static_cast<float>(-60 + 24 * i), static_cast<float>(i % 2 ? 15 : -15)}, 3);
  h.Release();
  h.Seconds(0.5);
  EXPECT_EQ(Level()->currentColorIndex, 1);
  ASSERT_TRUE(Showing("Stage/huabi/huabi_duihao"));
  ASSERT_TRUE(h.Tap("Canvas/Stage/huabi/huabi_duihao"));
  WAIT_STAGE();
  ASSERT_TRUE(At("Stage/jiantou")->ActiveInHierarchy());

  // Signing.
  ASSERT_TRUE(h.Tap("Canvas/Stage/jiantou"));
  WAIT_STAGE();
  EXPECT_TRUE(At("tanchukuang/ziti/ziti1")->ActiveInHierarchy());
  EXPECT_FALSE(At("tanchukuang/ziti/ziti0")->ActiveInHierarchy());
  h.Seconds(1.2);
  Vec2 pad = h.ScreenPointOf("Canvas/tanchukuang/画布Mask/画布");
  h.Press(pad + Vec2{-150, 0});
  for (int i = 0; i < 8; ++i) h.DragTo(pad + Vec2{static_cast<float>(-150 + 40 * i), static_cast<float>(i % 2 ? 20 : -20)}, 2);
  h.Release();
  h.Seconds(0.5);
  Shot("lv1-signing");
  ASSERT_TRUE(Showing("tanchukuang/guanbi"));
  ASSERT_TRUE(h.Tap("Canvas/tanchukuang/guanbi"));
  WAIT_STAGE();
  h.Frames(2);
  EXPECT_TRUE(std::filesystem::exists(h.DataDir() + "/LV1签名.png"));
  ASSERT_TRUE(At("Stage/kazhiall/texture_load")->ActiveInHierarchy());
  EXPECT_TRUE(At("Stage/kazhiall/texture_load")->GetComponent<Image>()->GetSprite()) << "the signature shows";
  h.Seconds(0.5);

  // Envelopes: the second choice swaps the first without a second show; the same one changes nothing.
  const std::string envelopes = "Canvas/Stage/xinfengxuanze/xinfeng_class1/";
  ASSERT_TRUE(h.Tap(envelopes + "xf0"));
  h.Seconds(0.5);
  EXPECT_TRUE(At("Stage/xinfeng/envelopes/xinfeng0")->ActiveSelf());
  ASSERT_TRUE(h.Tap(envelopes + "xf2"));
  EXPECT_FALSE(At("Stage/xinfeng/envelopes/xinfeng0")->ActiveSelf());
  EXPECT_TRUE(At("Stage/xinfeng/envelopes/xinfeng2")->ActiveSelf());
  ASSERT_TRUE(h.Tap(envelopes + "xf2"));
  EXPECT_TRUE(At("Stage/xinfeng/envelopes/xinfeng2")->ActiveSelf());
  h.Seconds(0.4);
  ASSERT_TRUE(Showing("Stage/ok_xinfeng"));
  ASSERT_TRUE(h.Tap("Canvas/Stage/ok_xinfeng"));
  h.Seconds(0.7);

  // The fold: one stroke along the arrows.
  ASSERT_TRUE(h.Press("Canvas/Stage/ArrowOrbitBtn/Btns/Arrow0"));
  ASSERT_TRUE(h.DragTo("Canvas/Stage/ArrowOrbitBtn/Btns/Arrow1", 6));
  ASSERT_TRUE(h.DragTo("Canvas/Stage/ArrowOrbitBtn/Btns/Arrow2", 6));
  h.Release();
  WAIT_STAGE();
  h.Seconds(0.3);
  EXPECT_TRUE(At("Stage/xinfeng/envelopes/xinfeng2/folded")->ActiveSelf());
  EXPECT_FALSE(At("Stage/xinfeng/envelopes/xinfeng2/open")->ActiveSelf());

  // Seals: changed freely, each with its sound, during nothing else.
  const std::string seals = "Canvas/Stage/tiekouxuanze/fenhkoutiekou_ui/";
  ASSERT_TRUE(h.Tap(seals + "tk0"));
  ASSERT_TRUE(h.Tap(seals + "tk1"));
  EXPECT_EQ(Heard("换装小件"), 2);
  EXPECT_FALSE(At("Stage/xinfeng/seals/tiekou0")->ActiveSelf());
  EXPECT_TRUE(At("Stage/xinfeng/seals/tiekou1")->ActiveSelf());
  h.Seconds(0.4);
  ASSERT_TRUE(h.Tap("Canvas/Stage/ok"));
  // The crown, then the black transition into the closing scene.
  ASSERT_TRUE(FramesUntil(h, [&] { return At("Ending")->ActiveInHierarchy(); }, 5));
  h.Seconds(1);

  // The pigeon.
  ASSERT_TRUE(At("Ending")->ActiveInHierarchy());
  EXPECT_TRUE(At("Ending/xinfeng_litichangjing/envelopes/e2")->ActiveSelf());
  EXPECT_TRUE(At("Ending/xinfeng_litichangjing/seals/s1")->ActiveSelf());
  EXPECT_TRUE(At("Ending/xiaoshoumove")->ActiveSelf());
  ASSERT_TRUE(h.Press("Canvas/Ending/xinfeng_litichangjing"));
  ASSERT_TRUE(h.DragTo("Canvas/Ending/xinge/jieshou", 10));
  h.Release();
  ASSERT_TRUE(FramesUntil(h, [&] { return At("Ending/xiayiguan")->ActiveSelf(); }, 8));
  h.Seconds(0.3);
  ASSERT_TRUE(h.Tap("Canvas/Ending/xiayiguan"));
  EXPECT_EQ(Globe::LV_Num, 2);
  h.Seconds(0.9);
  EXPECT_FALSE(Loading());
  ASSERT_TRUE(Arrives("DiTu"));
  h.Seconds(0.5);
  Vec3 spot = At("Scroll View/Content/guanqia/2/dian")->GetTransform()->Position();
  EXPECT_NEAR((At("Scroll View/Content/renwu")->GetTransform()->Position() - (spot + Vec3{0.01f, -0.3f, 0})).Length(), 0, 0.001);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

}  // namespace

namespace {

TEST_F(LetterTest, TheSettingsButtonFansOutTheMenuAndItsMapButtonLeadsToTheMap) {
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/Setting"));
  h.Seconds(0.5);
  Shot("lv1-pack");
  EXPECT_LT(At("ButtonPackage/Map")->GetTransform()->Position().x, At("ButtonPackage/Start")->GetTransform()->Position().x);
  ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/Map"));
  EXPECT_TRUE(Arrives("DiTu"));
}

}  // namespace

namespace {

TEST_F(LetterTest, TheDecorationStageFinishesWithoutASticker) {
  h.Seconds(1);
  h.Logs().Clear();
  Level()->DecorationDone();
  EXPECT_TRUE(Level()->isClick);
  ASSERT_TRUE(FramesUntil(h, [&] { return !Level()->isClick; }, 6));
  EXPECT_TRUE(Showing("Stage/huabi"));
  EXPECT_EQ(h.Logs().Count("TipEnable"), 0);
  EXPECT_EQ(h.Logs().Count("TipQuanBtn"), 0);
}

// The pen let go off the screen stays by the edge, wholly on the screen, and still picks a colour.
TEST_F(LetterTest, ThePenLetGoOffTheScreenStaysOnItAndStillPicksAColour) {
  h.Seconds(1);
  Level()->DecorationDone();
  ASSERT_TRUE(FramesUntil(h, [&] { return !Level()->isClick; }, 6));
  ASSERT_TRUE(Showing("Stage/huabi"));
  const std::string pen = "Canvas/Stage/huabi/huabi_pen";
  ASSERT_TRUE(h.Press(pen));
  h.DragTo(Vec2(-150, 300), 10);
  h.Release();
  h.Seconds(1);
  EXPECT_TRUE(WhollyOnScreen(h.Find(pen)));
  EXPECT_LT(h.ScreenPointOf(pen).x, 200) << "it stays by the edge where it was let go";

  ASSERT_TRUE(h.Press(pen));
  Vec2 card = h.ScreenPointOf("Canvas/Stage/huabi/ziti/ka1");
  for (int i = 0; i < 6; ++i) h.DragTo(card + Vec2{static_cast<float>(-60 + 24 * i), static_cast<float>(i % 2 ? 15 : -15)}, 3);
  h.Release();
  h.Seconds(0.5);
  EXPECT_EQ(Level()->currentColorIndex, 1);
  EXPECT_TRUE(Showing("Stage/huabi/huabi_duihao"));
}

TEST_F(LetterTest, SealsChangeEvenWhileAStageChangeRuns) {
  h.Seconds(1);
  Level()->isClick = true;
  Level()->Sticker(2);
  EXPECT_EQ(Heard("换装小件"), 1);
  EXPECT_TRUE(At("Stage/xinfeng/seals/tiekou2")->ActiveSelf());
  Level()->Envelope(1);
  EXPECT_FALSE(At("Stage/xinfeng/envelopes/xinfeng1")->ActiveSelf()) << "the envelopes wait";
}

}  // namespace
