#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/HuaBiGame.h"
#include "src/dressup/HuaBuItem.h"
#include "src/dressup/ImageChange.h"
#include "src/dressup/ImageChange2.h"
#include "tests/play/DressUpPlay.h"
#include "tests/play/SoakWatch.h"

using namespace play;

namespace {

// Drags the tool at path over the rectangle of target in rows, through the real drag path.
void Scrub(PlayHarness& h, const std::string& tool, const std::string& target, float w, float hgt, float rowStep) {
  Vec2 c = h.ScreenPointOf(target);
  ASSERT_TRUE(h.Press(tool));
  bool right = true;
  for (float y = -hgt / 2; y <= hgt / 2 + 0.1f; y += rowStep) {
    h.DragTo(Vec2(c.x + (right ? -w / 2 : w / 2), c.y + y), 4);
    h.DragTo(Vec2(c.x + (right ? w / 2 : -w / 2), c.y + y), 16);
    right = !right;
  }
  h.Release();
}

bool Showing(PlayHarness& h, const std::string& path) {
  return h.FindAny(path)->GetComponent<ViewItemDisplay>()->isShowing();
}

}  // namespace

// The window wiped with the sponge, a colour taken on a card with the crayon, the canvas painted
// with that colour, then photo mode and the map.
// On the layout's own screen and on a 4:3 one, where the done tick and the cards are whole on the
// screen too.
class ColouringPlayTest : public ::testing::TestWithParam<Vec2> {};

TEST_P(ColouringPlayTest, WipeTheWindowPickAColourAndPaint) {
  PlayHarness h;
  h.SetScreenSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Colouring", AssetsScene("Colouring")));
  h.Seconds(0.5);
  auto* mist = h.Find("Canvas/Mist")->GetComponent<ImageChange>();
  EXPECT_FALSE(Showing(h, "Canvas/CardStep"));
  Scrub(h, "Canvas/Sponge", "Canvas/Mist", 420, 100, 40);
  ASSERT_TRUE(ProgressBar::Instance());
  h.Seconds(0.5);
  EXPECT_TRUE(ProgressBar::Instance()->isShowing);  // the share wiped so far
  EXPECT_FALSE(mist->isFinish);
  Scrub(h, "Canvas/Sponge", "Canvas/Mist", 420, 260, 40);
  h.Seconds(0.5);
  EXPECT_FALSE(ProgressBar::Instance()->isShowing);
  EXPECT_TRUE(mist->isFinish);
  EXPECT_EQ(mist->map->GetPixel32(240, 160).a, 3);  // wiped clear
  ASSERT_TRUE(FramesUntil(h, [&] { return Showing(h, "Canvas/CardStep"); }, 1));
  h.Seconds(1);

  // A tenth of the blue card rubbed in chooses blue and starts the brush.
  auto* painting = h.FindAny("Canvas/Painting")->GetComponent<HuaBiGame>();
  EXPECT_FALSE(painting->isPlaying);
  Scrub(h, "Canvas/CardStep/Crayon", "Canvas/CardStep/Cards/Card1", 60, 40, 40);
  auto* card = h.Find("Canvas/CardStep/Cards/Card1")->GetComponent<ImageChange2>();
  EXPECT_TRUE(card->isFinish);
  EXPECT_EQ(card->map->GetPixel32(60, 60).a, 255);  // the whole card filled, its own picture
  EXPECT_EQ(card->map->GetPixel32(0, 0).a, 0);      // outside its rounded corner
  EXPECT_FLOAT_EQ(h.Find("Canvas/CardStep/Cards/Card0")->GetComponent<ImageChange2>()->completion, 0);
  EXPECT_EQ(painting->colorIndex, 1);
  EXPECT_TRUE(painting->isPlaying);
  h.Seconds(1);

  // Painting: a quick stroke across the canvas stays whole.
  auto* canvas = h.Find("Canvas/Painting/HuaBu")->GetComponent<HuaBuItem>();
  Vec2 c = h.ScreenPointOf("Canvas/Painting/HuaBu");
  h.Press(Vec2(c.x - 200, c.y));
  h.DragTo(Vec2(c.x + 200, c.y), 3);
  EXPECT_TRUE(Shown(h, "Canvas/Painting/BrushCursor"));
  h.Release();
  h.Frame();
  EXPECT_FALSE(Shown(h, "Canvas/Painting/BrushCursor"));
  for (int x = 60; x <= 460; x += 10) EXPECT_EQ(canvas->map->GetPixel32(x, 170), Color32::From(Color(0.3f, 0.5f, 0.95f, 1))) << x;
  EXPECT_LT(canvas->map->GetPixel32(260, 250).a, 10);

  for (const char* whole : {"Canvas/Painting/Done", "Canvas/Painting/HuaBu", "Canvas/CardStep/Cards/Card2"})
    EXPECT_TRUE(OnTheScreen(OnScreen(h.Find(whole)))) << whole;
  ASSERT_TRUE(h.Tap("Canvas/Painting/Done"));
  h.Seconds(1.5);
  ASSERT_TRUE(Shown(h, "Canvas/PhotoPanel/group_1_Fade/Shutter"));
  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Done"));
  h.Seconds(1.5);
  ASSERT_TRUE(h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
  ASSERT_TRUE(FramesUntil(h, [] { return Scenes::ActiveSceneName() == "Map"; }, 10));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ColouringPlayTest, ::testing::Values(Vec2(1334, 750), Vec2(1024, 768)),
                         [](const ::testing::TestParamInfo<Vec2>& p) {
                           return std::to_string(static_cast<int>(p.param.x)) + "x" +
                                  std::to_string(static_cast<int>(p.param.y));
                         });

// The sponge let go off the screen stays by the edge, wholly on the screen, and still wipes the
// window: the scene has no other way on.
TEST(ColouringPlayTest, TheSpongeLetGoOffTheScreenStaysOnItAndStillWipesTheWindow) {
  PlayHarness h;
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Colouring", AssetsScene("Colouring")));
  h.Seconds(0.5);
  ASSERT_TRUE(h.Press("Canvas/Sponge"));
  h.DragTo(Vec2(static_cast<float>(Screen::Width()) + 150, 60), 10);
  h.Release();
  h.Seconds(1);
  EXPECT_TRUE(WhollyOnScreen(h.Find("Canvas/Sponge")));
  EXPECT_GT(h.ScreenPointOf("Canvas/Sponge").x, static_cast<float>(Screen::Width()) - 200) << "it stays by the edge";

  auto* mist = h.Find("Canvas/Mist")->GetComponent<ImageChange>();
  Scrub(h, "Canvas/Sponge", "Canvas/Mist", 420, 260, 40);
  h.Seconds(0.5);
  EXPECT_TRUE(mist->isFinish);
  EXPECT_TRUE(FramesUntil(h, [&] { return Showing(h, "Canvas/CardStep"); }, 1));
}
