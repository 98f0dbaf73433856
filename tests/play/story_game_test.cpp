// The story game on the shipped scenes: the opening, the story map and level 1, played by taps and
// drags under the fixed step.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "src/core/Globe.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/publishing/MyADManager.h"
#include "src/scenes/ButtonPackage.h"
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
    Globe::LV_Num() = 0;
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
  Globe::LV_Num() = c.level;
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
  EXPECT_EQ(Globe::LV_Num(), 1);
  EXPECT_EQ(EffectsUnderCanvas("Star"), 1) << "effect 12";
  At("Scroll View/Content/guanqia/2")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(Heard("关卡"), 1) << "only the first tap of the visit counts";
  EXPECT_EQ(Globe::LV_Num(), 1);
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
    Globe::LV_Num() = 1;
    Load("LV1");
    h.Frame();
  }
  LV1* Level() { return LV1::instance.Get(); }
  // The pen (already held) scribbled to and fro over a card, left to right.
  void Scribble(const std::string& card) {
    const Vec2 c = h.ScreenPointOf("Canvas/Stage/huabi/ziti/" + card);
    for (int i = 0; i < 10; ++i) h.DragTo(c + Vec2{static_cast<float>(-80 + 16 * i), static_cast<float>(i % 2 ? 16 : -16)}, 3);
  }
  bool Showing(const std::string& path) {
    SceneObject* o = At(path);
    EXPECT_TRUE(o) << path;
    auto* v = o ? o->GetComponent<ViewItemDisplay>() : nullptr;
    return v && v->isShowing();
  }
};

// Waits until the level's stage change (its crown step included) has ended.
#define WAIT_STAGE() ASSERT_TRUE(FramesUntil(h, [&] { return !Level()->isClick; }, 6))

// The first paper chosen and confirmed, and its stage change over: the stickers are offered.
class StickerTest : public LetterTest {
 protected:
  void ToStickers() {
    h.Seconds(1);
    Level()->Next();
    h.Seconds(1.6);
    ASSERT_TRUE(h.Tap("Canvas/Stage/kaizhi/kaizhi_ui/kazhi0"));
    h.Seconds(0.5);
    ASSERT_TRUE(h.Tap("Canvas/Stage/kaizhi/kaizhi_ui/queren"));
    WAIT_STAGE();
    h.Seconds(0.5);
  }
};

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
  EXPECT_TRUE(Showing("Stage/kazhiall/Frame1"));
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
  Scribble("ka1");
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
  EXPECT_EQ(Globe::LV_Num(), 2);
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

  // The ink is the card scribbled on, as far as the other letters' colour tests scribble.
  ASSERT_TRUE(h.Press(pen));
  Scribble("ka1");
  h.Release();
  h.Seconds(0.5);
  EXPECT_EQ(Level()->currentColorIndex, 1);
  EXPECT_TRUE(Showing("Stage/huabi/huabi_duihao"));
}

// The pen let go on a button, or past the corner onto the screen under one, comes home to the colour
// panel: a press where it lies then picks the pen, not the button, and the scribble chooses a colour.
struct PenDrop {
  const char* name;
  bool colourFirst;  // a colour chosen first, so that the tick shows
  const char* onto;  // the button it is let go on
  Vec2 past;         // and so far past its middle, pixels
};

void PrintTo(const PenDrop& drop, std::ostream* os) { *os << drop.name; }

class PenDropTest : public LetterTest, public ::testing::WithParamInterface<PenDrop> {};

TEST_P(PenDropTest, ThePenLetGoOnAButtonComesHome) {
  const PenDrop c = GetParam();
  h.Seconds(1);
  Level()->DecorationDone();
  ASSERT_TRUE(FramesUntil(h, [&] { return !Level()->isClick; }, 6));
  ASSERT_TRUE(Showing("Stage/huabi"));
  const std::string pen = "Canvas/Stage/huabi/huabi_pen";
  const Vec2 home = h.ScreenPointOf(pen);
  if (c.colourFirst) {
    ASSERT_TRUE(h.Press(pen));
    Scribble("ka2");
    h.Release();
    h.Seconds(0.5);
    ASSERT_TRUE(Showing("Stage/huabi/huabi_duihao"));
  }
  ASSERT_TRUE(h.Press(pen));
  h.DragTo(h.ScreenPointOf(c.onto) + c.past, 10);
  h.Release();
  h.Seconds(0.5);
  EXPECT_NEAR((h.ScreenPointOf(pen) - home).Length(), 0, 1) << "back in the colour panel";
  if (std::string(c.name) == "PastTheTopRightCorner") Shot("lv1-pen-home");

  // A tap on the pen where it lies is the pen's: neither the settings fan nor the tick answers it.
  auto* pack = At("ButtonPackage")->GetComponent<ButtonPackage>();
  ASSERT_TRUE(h.Tap(pen));
  h.Seconds(0.5);
  EXPECT_FALSE(pack->isOpen) << "the tap took the pen, not the settings button";
  EXPECT_TRUE(Showing("Stage/huabi")) << "nor the tick";
  ASSERT_TRUE(h.Press(pen));
  Scribble("ka1");
  h.Release();
  h.Seconds(0.5);
  EXPECT_EQ(Level()->currentColorIndex, c.colourFirst ? 2 : 1) << "the first colour chosen stays";
  EXPECT_TRUE(Showing("Stage/huabi/huabi_duihao"));
}

INSTANTIATE_TEST_SUITE_P(
    Letter, PenDropTest,
    ::testing::Values(PenDrop{"OnTheSettingsButton", false, "Canvas/ButtonPackage/Setting", {0, 0}},
                      PenDrop{"PastTheTopRightCorner", false, "Canvas/ButtonPackage/Setting", {160, 160}},
                      PenDrop{"OnTheTick", true, "Canvas/Stage/huabi/huabi_duihao", {10, -10}}),
    [](const ::testing::TestParamInfo<PenDrop>& drop) { return std::string(drop.param.name); });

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

namespace {

// The colour stage: each card lights up in its colour where the pen scribbles, and the ink is the
// card scribbled on, not the cards the pen crossed on its way up to it.
TEST_F(LetterTest, TheInkIsTheCardScribbledOnWhichLightsUpInItsColour) {
  h.Seconds(1);
  Level()->DecorationDone();
  WAIT_STAGE();
  ASSERT_TRUE(Showing("Stage/huabi"));
  // From the pen's rest straight up over the purple, green and blue cards to the red one.
  ASSERT_TRUE(h.Press("Canvas/Stage/huabi/huabi_pen"));
  const Vec2 red = h.ScreenPointOf("Canvas/Stage/huabi/ziti/ka0");
  ASSERT_TRUE(h.DragTo("Canvas/Stage/huabi/ziti/ka0", 30));
  EXPECT_FALSE(Level()->isfinish) << "a card crossed on the way chooses no ink";
  auto near = [](Color a, Color b) {
    return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
  };
  Texture frame(1, 1);
  // One stroke across, the card not yet chosen: where the pen went the card shows its red, not ink.
  h.DragTo(red + Vec2{-60, 0}, 4);
  h.DragTo(red + Vec2{40, 0}, 6);
  h.Frame();
  ASSERT_TRUE(h.ReadFrame(frame));
  const Color stroke = frame.GetPixel(static_cast<int>(red.x - 30), static_cast<int>(red.y));
  EXPECT_TRUE(near(stroke, Color(0.9f, 0.25f, 0.35f, 1))) << stroke.r << " " << stroke.g << " " << stroke.b;
  Scribble("ka0");
  h.Release();
  h.Seconds(0.5);
  EXPECT_TRUE(Level()->isfinish);
  EXPECT_EQ(Level()->currentColorIndex, 0);
  Shot("lv1-cards");
  // What the child sees: the chosen card in its own red, the others clear again.
  ASSERT_TRUE(h.ReadFrame(frame));
  // Right of the middle, clear of the pen let go at the card's left.
  const Color chosen = frame.GetPixel(static_cast<int>(red.x + 60), static_cast<int>(red.y - 10));
  EXPECT_TRUE(near(chosen, Color(0.9f, 0.25f, 0.35f, 1))) << chosen.r << " " << chosen.g << " " << chosen.b;
  const Vec2 blue = h.ScreenPointOf("Canvas/Stage/huabi/ziti/ka1");
  const Color cleared = frame.GetPixel(static_cast<int>(blue.x + 60), static_cast<int>(blue.y - 10));
  EXPECT_FALSE(near(cleared, Color(0.25f, 0.45f, 0.9f, 1)) || near(cleared, Color(0, 0, 0, 1)));
  EXPECT_TRUE(Showing("Stage/huabi/huabi_duihao"));
}

// The fold: while the gesture waits for its stroke, every arrow of it shows (the next one blinks
// over the faint row), and each arrow's head points the way the stroke runs.
TEST_F(LetterTest, TheFoldArrowsShowTheStrokesWayUntilItIsMade) {
  h.Seconds(1);
  Level()->Envelope(1);
  h.Seconds(0.6);
  Texture before(1, 1);
  ASSERT_TRUE(h.ReadFrame(before));
  Level()->EnvelopeOk();
  h.Seconds(0.6);
  const std::string arrows = "Canvas/Stage/ArrowOrbitBtn/Btns/Arrow";
  Vec2 at[3];
  for (int k = 0; k < 3; ++k) at[k] = h.ScreenPointOf(arrows + std::to_string(k));
  Texture frame(1, 1);
  auto shows = [&](Vec2 p) {
    Color a = frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    Color b = before.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
  };
  for (int t = 0; t < 20; ++t) {
    ASSERT_TRUE(h.ReadFrame(frame));
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(shows(at[k])) << "arrow " << k << " at " << 0.1 * t << " s";
    h.Seconds(0.1);
  }
  // Across the stroke the middle arrow is wider ahead of its middle (its head) than behind (its shaft).
  Vec2 d = at[2] - at[0];
  d = d * (1.0f / d.Length());
  const Vec2 across{-d.y, d.x};
  auto width = [&](float along) {
    int n = 0;
    for (int s = -45; s <= 45; ++s) n += shows(at[1] + d * along + across * static_cast<float>(s));
    return n;
  };
  EXPECT_GT(width(18), width(-18) + 10) << "the arrow points along the stroke";
  Shot("lv1-fold");
  // The stroke folds the envelope; then the arrows go.
  ASSERT_TRUE(h.Press(arrows + "0"));
  ASSERT_TRUE(h.DragTo(arrows + "1", 6));
  ASSERT_TRUE(h.DragTo(arrows + "2", 6));
  h.Release();
  WAIT_STAGE();
  h.Seconds(0.6);
  EXPECT_TRUE(At("Stage/xinfeng/envelopes/xinfeng1/folded")->ActiveSelf());
  EXPECT_FALSE(At("Stage/ArrowOrbitBtn"));
}

// The sticker's own frame: "+" makes it larger, the held turn buttons turn it a degree a frame and
// stop with the finger; another sticker brings its own frame.
TEST_F(StickerTest, TheStickerFrameSizesAndTurnsItsOwnSticker) {
  ASSERT_NO_FATAL_FAILURE(ToStickers());
  ASSERT_TRUE(h.Tap("Canvas/Stage/class1_view/Item1"));
  h.Seconds(0.5);
  Transform* sticker = At("Stage/kazhiall/zhuangshi/zhuangshi1")->GetTransform();
  const std::string frame = "Canvas/Stage/kazhiall/Frame1/";
  ASSERT_TRUE(Showing("Stage/kazhiall/Frame1"));
  ASSERT_TRUE(h.Tap(frame + "add"));
  h.Seconds(0.3);
  EXPECT_NEAR(sticker->LocalScale().x, 1.1f, 0.001);
  ASSERT_TRUE(h.Press(frame + "TurnRight"));
  h.Frames(30);
  h.Release();
  const float turned = sticker->LocalEulerAngles().z;
  EXPECT_NEAR(turned, 30, 2) << "a degree a frame while held";
  h.Frames(10);
  EXPECT_FLOAT_EQ(sticker->LocalEulerAngles().z, turned) << "and not after the finger is lifted";
  ASSERT_TRUE(h.Press(frame + "TurnLeft"));
  h.Frames(10);
  h.Release();
  EXPECT_NEAR(sticker->LocalEulerAngles().z, turned - 10, 2);
  Shot("lv1-frame-turned");
  ASSERT_TRUE(h.Tap("Canvas/Stage/class1_view/Item0"));
  h.Seconds(0.5);
  EXPECT_TRUE(Showing("Stage/kazhiall/Frame0"));
  EXPECT_FLOAT_EQ(At("Stage/kazhiall/Frame1")->GetComponent<CanvasGroup>()->Alpha(), 0);
}

// A child leaves the level with a sticker on the letter and its frame open: the level goes without a
// word about the frame, which goes with it.
TEST_F(StickerTest, LeavingWithAStickerFrameOpenLogsNothing) {
  ASSERT_NO_FATAL_FAILURE(ToStickers());
  ASSERT_TRUE(h.Tap("Canvas/Stage/class1_view/Item1"));
  h.Seconds(0.5);
  ASSERT_TRUE(Showing("Stage/kazhiall/Frame1"));
  // Out through the settings fan's map button, as a child leaves the level.
  ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/Setting"));
  h.Seconds(0.5);
  ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/Map"));
  ASSERT_TRUE(Arrives("DiTu"));
  EXPECT_EQ(h.Logs().Count("TipEnable"), 0) << h.Logs().Dump();
}

// The sticker's frame flung off the letter and off the screen comes to rest wholly on the screen with
// its sticker, by the edge it was flung to, and takes the next drag.
TEST_F(StickerTest, AStickerFlungOffTheScreenStaysOnIt) {
  ASSERT_NO_FATAL_FAILURE(ToStickers());
  ASSERT_TRUE(h.Tap("Canvas/Stage/class1_view/Item0"));
  h.Seconds(0.5);
  const std::string frame = "Canvas/Stage/kazhiall/Frame0";
  SceneObject* sticker = At("Stage/kazhiall/zhuangshi/zhuangshi0");
  const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  for (Vec2 off : {Vec2(-0.3f, 0.45f), Vec2(0.25f, -0.3f)}) {
    SCOPED_TRACE(off.x);
    h.Press(h.ScreenPointOf(frame) + Vec2(0, -30));
    h.DragTo(Vec2(off.x * screen.x, off.y * screen.y), 8);
    h.Release(Vec2(off.x * screen.x, off.y * screen.y));
    h.Seconds(0.5);
    EXPECT_TRUE(WhollyOnScreen(h.Find(frame)));
    EXPECT_TRUE(WhollyOnScreen(sticker));
    EXPECT_NEAR((sticker->GetTransform()->Position() - h.Find(frame)->GetTransform()->Position()).Length(), 0, 1e-4);
    const Vec2 edge = off.x < 0 ? Vec2(0, h.ScreenPointOf(frame).y) : Vec2(h.ScreenPointOf(frame).x, 0);
    EXPECT_LT((h.ScreenPointOf(frame) - edge).Length(), 150) << "by the edge it was flung to";
  }
  Shot("lv1-sticker-kept");
  const Vec2 rest = h.ScreenPointOf(frame);
  h.Press(rest + Vec2(0, -30));
  h.DragTo(h.ScreenPointOf("Canvas/Stage/kazhiall"), 6);
  h.Release();
  EXPECT_GT((h.ScreenPointOf(frame) - rest).Length(), 100) << "still in hand";
}

// The settings fan holds the rate and the more-games buttons: "Like" asks the plug-in for its
// prompt, "More" presses in with its sound (no list offline, so no list opens).
TEST_F(LetterTest, TheSettingsFanHoldsLikeAndMoreGames) {
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/Setting"));
  h.Seconds(0.5);
  for (const char* b : {"Like", "More"}) {
    SceneObject* fanned = At(std::string("ButtonPackage/") + b);
    ASSERT_TRUE(fanned) << b;
    EXPECT_FLOAT_EQ(fanned->GetComponent<CanvasGroup>()->Alpha(), 1) << b;
  }
  Shot("lv1-pack");
  const size_t calls = DesktopPlugin::Get().Calls().size();
  ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/Like"));
  EXPECT_TRUE(Has(CallsSince(calls), "ShowCommon"));
  const int clicks = Heard("click_btn");
  ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/More"));
  EXPECT_EQ(Heard("click_btn"), clicks + 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

}  // namespace

namespace {

// The story map's way back: its menu leads to the opening (which leads on to the map); it has no
// button to itself.
TEST_F(StoryGameTest, TheStoryMapsMenuLeadsBackToTheOpening) {
  Load("DiTu");
  h.Seconds(6.2);
  EXPECT_FALSE(At("ButtonPackage/Map")) << "no way from the story map to itself";
  ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/Setting"));
  h.Seconds(0.5);
  Shot("ditu-pack");
  ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/Start"));
  EXPECT_TRUE(Arrives("KaiChang"));
}

// A change the story schedules after its effect (the opening's start, a level chosen on the story map,
// a level's next button) wins over a button pressed while it waits.
struct WaitCase {
  const char* scene;
  const char* first;   // starts the scheduled change
  const char* second;  // pressed while it waits ("pack:" prefix: through the settings fan)
  const char* arrives;
};

class StoryWaitTest : public StoryGameTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(StoryWaitTest, TheScheduledChangeWins) {
  const WaitCase c = GetParam();
  Globe::LV_Num() = 0;
  Load(c.scene);
  h.Seconds(6.2);
  if (SceneObject* next = h.FindAny(c.first); next && !next->ActiveSelf()) next->SetActive(true);
  ASSERT_TRUE(h.Tap(c.first));
  std::string second = c.second;
  if (second.rfind("pack:", 0) == 0) {
    ASSERT_TRUE(h.Tap("Canvas/ButtonPackage/Setting"));
    h.Seconds(0.3);
    second = "Canvas/ButtonPackage/" + second.substr(5);
  }
  ASSERT_TRUE(h.Tap(second));
  EXPECT_TRUE(Arrives(c.arrives));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

INSTANTIATE_TEST_SUITE_P(Story, StoryWaitTest,
                         ::testing::Values(WaitCase{"KaiChang", "Canvas/kaishi", "Canvas/fanhui", "DiTu"},
                                           WaitCase{"DiTu", "Canvas/Scroll View/Content/guanqia/1", "pack:Start", "LV1"},
                                           WaitCase{"LV2", "Canvas/xiayiguan", "pack:Start", "DiTu"}),
                         [](const ::testing::TestParamInfo<WaitCase>& i) { return std::string(i.param.scene); });

}  // namespace

namespace {

// Two of the letter's stickers are locked behind a video: a tap on a locked one asks for the video
// and places nothing; the watched video opens it; with no video ready the notice says so and the
// sticker stays locked.
struct LockCase {
  const char* name;
  bool videoReady;
};

class LockedStickerTest : public StoryGameTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockedStickerTest, AVideoOpensTheLockedSticker) {
  const LockCase c = GetParam();
  DesktopPlugin::Get().settings.rewardedReady = c.videoReady;
  Load("Start");
  PassConsent(h);
  h.Seconds(1);
  ASSERT_TRUE(h.LoadScene("LV1"));
  h.Seconds(1);
  LV1::instance.Get()->Next();
  h.Seconds(1.6);
  ASSERT_TRUE(h.Tap("Canvas/Stage/kaizhi/kaizhi_ui/kazhi0"));
  h.Seconds(0.5);
  ASSERT_TRUE(h.Tap("Canvas/Stage/kaizhi/kaizhi_ui/queren"));
  ASSERT_TRUE(FramesUntil(h, [&] { return !LV1::instance.Get()->isClick; }, 6));
  h.Seconds(0.5);
  auto frameShown = [&] {
    auto* v = At("Stage/kazhiall/Frame2")->GetComponent<ViewItemDisplay>();
    return v && v->isShowing();
  };
  auto locked = [&] {
    SceneObject* lock = h.Find("Canvas/Stage/class1_view/Item2/RewardAdBtnPrefab");
    return lock && lock->ActiveInHierarchy();
  };
  // The plug-in's ad networks start with the consent: a video it has is ready from the plug-in now.
  MyADManager* ads = MyADManager::Instance();
  ASSERT_TRUE(ads);
  if (c.videoReady && !ads->IsRewardStandBY) {
    DesktopPlugin::Get().Send({"RewardSuccess", ""});
    h.Frames(2);
  }
  ASSERT_TRUE(locked()) << "the sticker carries its lock";
  ASSERT_TRUE(h.Tap("Canvas/Stage/class1_view/Item2"));
  h.Seconds(0.5);
  EXPECT_FALSE(frameShown()) << "a locked sticker is not placed";
  h.Seconds(2);
  if (c.videoReady) {
    EXPECT_FALSE(locked()) << "the watched video opens it";
    ASSERT_TRUE(h.Tap("Canvas/Stage/class1_view/Item2"));
    h.Seconds(0.5);
    EXPECT_TRUE(frameShown());
  } else {
    EXPECT_TRUE(locked()) << "no video, no key";
    EXPECT_GT(CanvasGroup::GroupAlpha(h.Find("Canvas/MissRewardView")), 0.5f) << "the notice says so";
    EXPECT_FALSE(frameShown());
  }
}

INSTANTIATE_TEST_SUITE_P(Story, LockedStickerTest,
                         ::testing::Values(LockCase{"Watched", true}, LockCase{"NoVideo", false}),
                         [](const ::testing::TestParamInfo<LockCase>& i) { return std::string(i.param.name); });

}  // namespace
