#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/HuaBiGame.h"
#include "src/dressup/HuaBuItem.h"
#include "src/dressup/ImageChange.h"
#include "src/dressup/ImageChange2.h"
#include "src/dressup/MyValidationCanvas.h"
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
  auto* painting = h.FindAny("Canvas/Painting/Brush")->GetComponent<HuaBiGame>();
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
  EXPECT_TRUE(Shown(h, "Canvas/Painting/Brush/BrushCursor"));
  h.Release();
  h.Frame();
  EXPECT_FALSE(Shown(h, "Canvas/Painting/Brush/BrushCursor"));
  for (int x = 60; x <= 460; x += 10) EXPECT_EQ(canvas->map->GetPixel32(x, 170), Color32::From(Color(0.3f, 0.5f, 0.95f, 1))) << x;
  EXPECT_LT(canvas->map->GetPixel32(260, 250).a, 10);

  for (const char* whole : {"Canvas/Painting/Brush/Done", "Canvas/Painting/HuaBu", "Canvas/CardStep/Cards/Card2"})
    EXPECT_TRUE(OnTheScreen(OnScreen(h.Find(whole)))) << whole;
  ASSERT_TRUE(h.Tap("Canvas/Painting/Brush/Done"));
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

namespace {

const Color kBlue(0.3f, 0.5f, 0.95f, 1);

bool NearColour(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
}

// The window wiped, blue chosen on its card, and one stroke of blue across the canvas; answers where
// on the screen the stroke's middle lies.
Vec2 PaintAStroke(PlayHarness& h) {
  h.Seconds(0.5);
  // The layout's pixels on this screen.
  const float k = OnScreen(h.Find("Canvas/Mist")).height / (320 * 0.85f);
  Scrub(h, "Canvas/Sponge", "Canvas/Mist", 420 * k, 260 * k, 40 * k);
  h.Seconds(0.5);
  EXPECT_TRUE(FramesUntil(h, [&] { return Showing(h, "Canvas/CardStep"); }, 2));
  h.Seconds(1);
  Scrub(h, "Canvas/CardStep/Crayon", "Canvas/CardStep/Cards/Card1", 60 * k, 40 * k, 40 * k);
  h.Seconds(1);
  const Vec2 c = h.ScreenPointOf("Canvas/Painting/HuaBu");
  const float reach = 0.3f * OnScreen(h.Find("Canvas/Painting/HuaBu")).width;
  h.Press(Vec2(c.x - reach, c.y));
  h.DragTo(Vec2(c.x + reach, c.y), 6);
  h.Release();
  h.Frame();
  return c;
}

Color PixelAt(PlayHarness& h, Vec2 at) {
  Texture frame(1, 1);
  EXPECT_TRUE(h.ReadFrame(frame));
  return frame.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
}

struct TickCase {
  Vec2 screen;
  int taps;  // on the tick, a few frames apart, as a quick child's double tap
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.screen.x << "x" << c.screen.y << " " << c.taps << " taps"; }

class ColouringTickTest : public ::testing::TestWithParam<TickCase> {};

}  // namespace

// The tick pressed once, or twice quickly, on the layout's screen, a 4:3 one and a long one: photo
// mode opens and stays, and the finger painting shows in it, in the photo and in the victory view.
TEST_P(ColouringTickTest, TheTickOpensPhotoModeWithThePaintingInIt) {
  const TickCase c = GetParam();
  PlayHarness h;
  h.SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Colouring", AssetsScene("Colouring")));
  const Vec2 stroke = PaintAStroke(h);
  ASSERT_TRUE(NearColour(PixelAt(h, stroke), kBlue));
  const Vec2 tick = h.ScreenPointOf("Canvas/Painting/Brush/Done");
  for (int i = 0; i < c.taps; ++i) {
    h.Tap(tick);
    h.Frames(6);
  }
  h.Seconds(1.5);
  ASSERT_TRUE(Shown(h, "Canvas/PhotoPanel/group_1_Fade/Shutter"));
  EXPECT_TRUE(h.FindAny("Canvas/PhotoPanel")->GetComponent<ViewDisplay>()->isShowing()) << "photo mode stays";
  EXPECT_FALSE(h.FindAny("Canvas/Victory")->GetComponent<ViewDisplay>()->isShowing()) << "photo mode was skipped";
  EXPECT_LT(CanvasGroup::GroupAlpha(h.FindAny("Canvas/Painting/Brush/Done")), 0.1f) << "the tick goes with the brush";
  EXPECT_LT(CanvasGroup::GroupAlpha(h.FindAny("Canvas/Painting/Brush/BrushCursor")), 0.1f) << "and its cursor";
  EXPECT_TRUE(NearColour(PixelAt(h, stroke), kBlue)) << "the painting in photo mode";
  if (c.taps > 1 && c.screen.x == 1024)
    h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-colouring-photo-4x3.png");

  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Shutter"));
  h.Seconds(1);
  RawImage* photo = MyValidationCanvas::instance ? MyValidationCanvas::instance->m_Texture.Get() : nullptr;
  ASSERT_TRUE(photo && photo->GetTexture());
  const Texture& shot = *photo->GetTexture();
  const float sx = static_cast<float>(shot.Width()) / c.screen.x, sy = static_cast<float>(shot.Height()) / c.screen.y;
  EXPECT_TRUE(NearColour(shot.GetPixel(static_cast<int>(stroke.x * sx), static_cast<int>(stroke.y * sy)), kBlue))
      << "the painting in the photo";
  ASSERT_TRUE(h.Tap("Canvas/Preview/Discard"));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Done"));
  h.Seconds(1.5);
  ASSERT_TRUE(h.FindAny("Canvas/Victory")->GetComponent<ViewDisplay>()->isShowing());
  SceneObject* paper = h.FindAny("Canvas/Painting/HuaBu");
  EXPECT_TRUE(paper->ActiveInHierarchy() && CanvasGroup::GroupAlpha(paper) > 0.9f) << "the painting under the victory view";
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
}

INSTANTIATE_TEST_SUITE_P(Screens, ColouringTickTest,
                         ::testing::Values(TickCase{{1334, 750}, 1}, TickCase{{1024, 768}, 2}, TickCase{{2340, 1080}, 2}));
