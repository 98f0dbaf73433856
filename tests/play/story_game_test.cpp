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

TEST_F(LetterTest, Loads) {
  h.Seconds(3.5);
  Shot("lv1-intro");
  EXPECT_TRUE(Showing("Intro/ren"));
  EXPECT_TRUE(Showing("Intro/duihuakuang"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

}  // namespace
