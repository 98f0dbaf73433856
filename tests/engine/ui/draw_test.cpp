/*
 * Renders UI scenes and checks chosen pixels of the picture, covering masks, fills, faded groups,
 * text and drawing order. A test loads a scene, has ReadFrame put the picture into a Texture and
 * compares points through Near, while Show words the failure message. Fields changed between two
 * reads show in the next ReadFrame without a call to Frame. Pixel rows count from the bottom, so a
 * height measured from the top is written as 750 minus that height.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UITestScenes.h"
#include "engine/base/Text.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// PLAYBOX_TEST_FIXTURES must expand to a string without a closing slash, as the folder added here
// begins with one.
std::string Fixture(const std::string& f) { return std::string(PLAYBOX_TEST_FIXTURES) + "/ui/" + f; }

HarnessOptions UIAssets() {
  HarnessOptions o;
  o.assetsRoot = Fixture("assets");
  return o;
}

// Compares red, green and blue one by one and leaves alpha out. With the default tolerance 252
// matches 255, and 251 does not.
bool Near(Color32 a, Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The int casts make the channels print as numbers, so opaque red reads 255,0,0,255.
std::string Show(Color32 c) { return Cat(int(c.r), ",", int(c.g), ",", int(c.b), ",", int(c.a)); }

Color32 Bytes(Color c) { return Color32::From(c); }

// The error line of a sprite that has no image and is drawn as its placeholder on purpose.
std::string NoImage(const std::string& path) {
  // Must equal the logged line word for word, because the tests compare the whole error list. A
  // new wording in the asset code has to be repeated here.
  return "Assets: no image for sprite \"" + path + "\"; a placeholder stands in";
}

}  // namespace

TEST(UIDraw, ShowcaseWithGroupsFillsMasksAndChineseTextDrawsAsLaidOut) {
  PlayHarness h(UIAssets());
  ASSERT_TRUE(h.LoadSceneFile(Fixture("showcase.json")));
  h.Frame();
  std::string out = std::filesystem::temp_directory_path().string() + "/playbox-showcase.png";
  // Saving is checked for success alone; the pixels below come from a separate ReadFrame.
  ASSERT_TRUE(h.SaveFrame(out));
  EXPECT_EQ(h.Logs().Errors(), (std::vector<std::string>{NoImage("Sprites/太阳"), NoImage("Sprites/小猫")}))
      << h.Logs().Dump();
  Texture f(0, 0);
  // The texture starts at 0 x 0 and takes the size of the frame. The points below are fixed
  // numbers that hold just for 1334 x 750.
  ASSERT_TRUE(h.ReadFrame(f));
  ASSERT_EQ(f.Width(), 1334);
  ASSERT_EQ(f.Height(), 750);
  Color32 sky = Bytes({0.80f, 0.90f, 1.0f, 1});
  EXPECT_TRUE(Near(f.GetPixel32(600, 600), sky)) << Show(f.GetPixel32(600, 600));
  // The cat behind the window's mask: inside the window it shows, beyond the window's edge it is cut off.
  Color32 cat = Bytes(Sprite::PlaceholderColor("小猫"));
  EXPECT_TRUE(Near(f.GetPixel32(900, 300), cat)) << Show(f.GetPixel32(900, 300));
  EXPECT_TRUE(Near(f.GetPixel32(980, 300), sky)) << Show(f.GetPixel32(980, 300));
  // The bar filled to 40 %: green at 30 % of its width, grey at 60 %.
  int barY = 750 - 375;
  // The bar begins at x 50 and is 340 px wide, so its fill ends at 50 + 136 = 186. The two points,
  // 152 and 254, lie well to either side of that edge.
  EXPECT_TRUE(Near(f.GetPixel32(50 + 102, barY), Bytes({0.2f, 0.75f, 0.3f, 1}))) << Show(f.GetPixel32(152, barY));
  EXPECT_TRUE(Near(f.GetPixel32(50 + 204, barY), Bytes({0.85f, 0.85f, 0.85f, 1}))) << Show(f.GetPixel32(254, barY));
  // A square that ignores its faded group is fully opaque, above the faded star it sits on.
  EXPECT_TRUE(Near(f.GetPixel32(310, 750 - 255), Bytes({0.9f, 0.2f, 0.2f, 1}))) << Show(f.GetPixel32(310, 495));
  Color32 faded = f.GetPixel32(310, 750 - 195);  // a point of the star, drawn at 35 %
  // At 35 % most of the colour comes from what lies behind the star, so these are lower bounds and
  // not an exact colour.
  EXPECT_GT(faded.b, 120) << Show(faded);
  EXPECT_GT(faded.r, 200) << Show(faded);
  // The title's glyphs: white among the bar's blue.
  int white = 0;
  // Walks one pixel row through the title. The wide tolerance of 30 also counts glyph pixels that
  // are not quite white.
  for (int x = 390; x < 950; ++x)
    if (Near(f.GetPixel32(x, 750 - 55), {255, 255, 255, 255}, 30)) ++white;
  EXPECT_GT(white, 40);
}

TEST(UIDraw, CanvasesAndWorldSpritesShareOneSortingOrder) {
  PlayHarness h;
  // The sprite has no image, so it draws as a placeholder whose colour can be worked out from the
  // name alone.
  std::string world = R"({"name": "Block", "components": [{"SpriteRenderer": {"sprite": "Missing/块", "sortingOrder": 5}}]})";
  ASSERT_TRUE(h.LoadSceneText(
      "Sorting", ui_test::CanvasScene(R"({"name": "Panel", "rect": {"size": [400, 400]},
                                          "components": [{"Image": {"color": [1, 0, 0, 1]}}]})",
                                      "", world)));
  Texture f(0, 0);
  ASSERT_TRUE(h.ReadFrame(f));
  Color32 block = Bytes(Sprite::PlaceholderColor("块"));
  EXPECT_TRUE(Near(f.GetPixel32(667 + 30, 375 + 30), block)) << Show(f.GetPixel32(697, 405));
  // The block drops from 5 to -5, below the canvas, whose order the scene leaves at its default.
  // Lowering the canvas to -10 further down puts the block in front again.
  h.Find("Block")->GetComponent<SpriteRenderer>()->sortingOrder = -5;
  ASSERT_TRUE(h.ReadFrame(f));
  EXPECT_TRUE(Near(f.GetPixel32(667 + 30, 375 + 30), {255, 0, 0, 255}));
  h.Find("Canvas")->GetComponent<Canvas>()->sortingOrder = -10;
  ASSERT_TRUE(h.ReadFrame(f));
  EXPECT_TRUE(Near(f.GetPixel32(667 + 30, 375 + 30), block));
  EXPECT_EQ(h.Logs().Errors(), std::vector<std::string>{NoImage("Missing/块")}) << h.Logs().Dump();
}

TEST(UIDraw, ANestedCanvasThatOverridesSortingLiftsItsSubtreeUntilItGoes) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Sorting", ui_test::CanvasScene(R"(
    {"name": "Under", "rect": {"position": [-50, 0], "size": [300, 300]}, "components": [{"Image": {"color": [0, 0, 1, 1]}}]},
    {"name": "Over", "rect": {"position": [50, 0], "size": [300, 300]}, "components": [{"Image": {"color": [0, 1, 0, 1]}}]})")));
  Texture f(0, 0);
  auto middle = [&] {
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and would not compile
    // in a lambda that returns a colour.
    EXPECT_TRUE(h.ReadFrame(f));
    return f.GetPixel32(667, 375);
  };
  // Under spans x 467 to 767 and Over 567 to 867, so the sampled point at 667 lies in both.
  EXPECT_TRUE(Near(middle(), {0, 255, 0, 255}));  // the later sibling draws over
  auto* c = h.Find("Canvas/Under")->AddComponent<Canvas>();
  EXPECT_TRUE(Near(middle(), {0, 255, 0, 255}));  // nested without override: same order as before
  c->overrideSorting = true;
  c->sortingOrder = 88;
  EXPECT_TRUE(Near(middle(), {0, 0, 255, 255}));
  // Removing the canvas must also undo its order of 88 and put the subtree back in sibling order.
  DestroyNow(c);
  EXPECT_TRUE(Near(middle(), {0, 255, 0, 255}));
}

TEST(UIDraw, ImagesWithoutASpriteArePlainColourAndFillsCutTheirShape) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Fill", ui_test::CanvasScene(R"(
    {"name": "Pie", "rect": {"size": [200, 200]},
     "components": [{"Image": {"color": [1, 1, 0, 1], "type": "Filled", "fillMethod": "Radial360", "fillOrigin": 2,
                               "fillClockwise": true, "fillAmount": 0.25}}]})")));
  Texture f(0, 0);
  ASSERT_TRUE(h.ReadFrame(f));
  Color32 yellow{255, 255, 0, 255};
  // A quarter turn clockwise from the top: the upper-right quadrant only.
  EXPECT_TRUE(Near(f.GetPixel32(667 + 50, 375 + 50), yellow));
  // The pie spans 100 px each way from the centre, so points 50 px off it fall in the middle of a
  // quadrant.
  EXPECT_FALSE(Near(f.GetPixel32(667 - 50, 375 + 50), yellow));
  EXPECT_FALSE(Near(f.GetPixel32(667 + 50, 375 - 50), yellow));
  auto* pie = h.Find("Canvas/Pie")->GetComponent<Image>();
  pie->fillClockwise = false;
  ASSERT_TRUE(h.ReadFrame(f));
  EXPECT_TRUE(Near(f.GetPixel32(667 - 50, 375 + 50), yellow));
  EXPECT_FALSE(Near(f.GetPixel32(667 + 50, 375 + 50), yellow));
  pie->fillMethod = FillMethod::Vertical;
  // fillOrigin is a plain int read according to fillMethod, so it is set anew when the method
  // changes.
  pie->fillOrigin = static_cast<int>(OriginVertical::Top);
  pie->SetFillAmount(0.5f);
  ASSERT_TRUE(h.ReadFrame(f));
  EXPECT_TRUE(Near(f.GetPixel32(667, 375 + 50), yellow));
  EXPECT_FALSE(Near(f.GetPixel32(667, 375 - 50), yellow));
}
