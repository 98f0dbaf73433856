#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/Screenshot.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/ChangeDisplayManager.h"
#include "src/dressup/ScreenShotScale.h"
#include "src/core/presentation/particles/STypeParticleArray.h"
#include "tests/play/DressUpPlay.h"

using namespace play;

namespace {

bool Showing(PlayHarness& h, const std::string& path) {
  return h.FindAny(path)->GetComponent<ViewItemDisplay>()->isShowing();
}

// What the bear (or its reflection) wears: the child of its clothes at full alpha.
std::string Wearing(PlayHarness& h, const std::string& clothes) {
  Transform* c = h.FindAny(clothes)->GetTransform();
  std::string out;
  for (int i = 0; i < c->ChildCount(); ++i) {
    SceneObject* o = c->GetChild(i)->GetObject();
    if (o->ActiveSelf() && CanvasGroup::GroupAlpha(o) > 0.5f) out += (out.empty() ? "" : "+") + o->Name();
  }
  return out;
}

void Arrive(PlayHarness& h) {
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Wardrobe", AssetsScene("Wardrobe")));
  h.Seconds(2);  // the opening's Play, then the list's run-through
}

constexpr const char* kCells = "Canvas/ItemList/Viewport/Items";

}  // namespace

// On arrival the highlighted category's items show, and the pull-out list stands at its first item
// with every cell in its view whole.
TEST(WardrobePlayTest, ArrivalShowsTheHatsAndTheListFromItsStart) {
  PlayHarness h;
  Arrive(h);
  EXPECT_TRUE(Shown(h, "Canvas/Menu/Cat_Hats/On"));
  EXPECT_TRUE(Showing(h, "Canvas/Menu/Panels/Panel_Hats"));
  EXPECT_FALSE(Showing(h, "Canvas/Menu/Panels/Panel_Clothes"));
  EXPECT_TRUE(Inside(OnScreen(h.Find("Canvas/Menu/Panels/Panel_Hats/Hat1")), OnScreen(h.Find("Canvas/Menu"))));
  Rect view = OnScreen(h.Find("Canvas/ItemList/Viewport"));
  EXPECT_TRUE(Inside(OnScreen(h.Find(std::string(kCells) + "/Dress1")), view));
  Transform* cells = h.Find(kCells)->GetTransform();
  for (int i = 0; i < cells->ChildCount(); ++i)
    EXPECT_FALSE(Cut(OnScreen(cells->GetChild(i)->GetObject()), view)) << cells->GetChild(i)->GetObject()->Name();
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-wardrobe_arrival.png");
}

// A child pulls a cell towards the bear at a slant, fast or slow: the item comes out and dresses the
// bear. An upright move scrolls the list and pulls nothing out.
TEST(WardrobePlayTest, SlantedPullsDressTheBear) {
  struct Pull {
    Vec2 first;  // the finger's first move from the cell, pixels
    int steps;
  };
  const Pull pulls[] = {{{-40, 30}, 3}, {{-60, 60}, 3}, {{-80, 20}, 4}, {{-90, -40}, 2}, {{-30, 70}, 3}};
  PlayHarness h;
  Arrive(h);
  const char* items[] = {"Dress2", "Dress3", "Dress4", "Dress2", "Dress3"};
  for (size_t i = 0; i < std::size(pulls); ++i) {
    Vec2 from = h.ScreenPointOf(std::string(kCells) + "/" + items[i]);
    h.Press(from);
    h.DragTo(from + pulls[i].first, pulls[i].steps);
    h.DragTo(h.ScreenPointOf("Canvas/Bear"), 10);
    h.Release();
    h.Seconds(0.8);
    EXPECT_EQ(Wearing(h, "Canvas/Bear/Clothes"), items[i]) << "first move " << pulls[i].first.x << ", "
                                                          << pulls[i].first.y;
  }
  // Upright: the list scrolls towards its end; the bear keeps its dress.
  float top = OnScreen(h.Find(std::string(kCells) + "/Dress1")).y;
  Vec2 from = h.ScreenPointOf(std::string(kCells) + "/Dress4");
  h.Press(from);
  h.DragTo(from + Vec2(4, 160), 8);
  h.Release();
  h.Seconds(0.8);
  EXPECT_EQ(Wearing(h, "Canvas/Bear/Clothes"), "Dress3");
  EXPECT_GT(OnScreen(h.Find(std::string(kCells) + "/Dress1")).y, top + 50);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// Clothes pulled out of the list and let go anywhere on the bear's body dress it, its tummy and its
// edges as well as its middle, on the layout's screen and on a long one.
TEST(WardrobePlayTest, ClothesLetGoAnywhereOnTheBodyDressTheBear) {
  struct Spot {
    const char* name;
    Vec2 at;  // within the body's picture, in its sizes from its middle
  };
  const Spot spots[] = {{"tummy", {0, -0.15f}}, {"lower tummy", {0, -0.38f}}, {"chest", {0, 0.35f}},
                        {"left side", {-0.38f, 0}}, {"right side", {0.38f, -0.1f}}};
  const char* items[] = {"Dress2", "Dress3", "Dress4", "Pants1", "Pants2"};
  for (Vec2 screen : {Vec2(1334, 750), Vec2(2340, 1080)}) {
    PlayHarness h;
    h.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Arrive(h);
    const Rect body = OnScreen(h.Find("Canvas/Bear/Body"));
    for (size_t i = 0; i < std::size(spots); ++i) {
      SCOPED_TRACE(std::string(spots[i].name) + " at " + std::to_string(static_cast<int>(screen.x)));
      const std::string cell = std::string(kCells) + "/" + items[i];
      if (i == 3) {
        ASSERT_TRUE(h.Tap("Canvas/ItemList/Down"));  // the pants at the list's end
        h.Seconds(0.8);
      }
      const Vec2 from = h.ScreenPointOf(cell);
      const Vec2 to = body.Center() + Vec2(spots[i].at.x * body.width, spots[i].at.y * body.height);
      h.Press(from);
      h.DragTo(from + Vec2(-60, 20), 3);
      h.DragTo(to, 10);
      h.Release(to);
      h.Seconds(0.8);
      EXPECT_EQ(Wearing(h, "Canvas/Bear/Clothes"), items[i]);
      if (i == 0 && screen.x > 2000) h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-wardrobe-tummy-wide.png");
    }
  }
}

// The mirror shows what the bear wears, its hat as well as its clothes. A hat alone brings no finish
// button: it comes with the first change of clothes.
TEST(WardrobePlayTest, TheMirrorShowsTheHatAndTheClothesBringTheFinishButton) {
  PlayHarness h;
  Arrive(h);
  ASSERT_TRUE(h.Tap("Canvas/Menu/Panels/Panel_Hats/Hat2"));
  h.Seconds(0.6);
  EXPECT_EQ(Wearing(h, "Canvas/Bear/Hat"), "Hat2");
  EXPECT_EQ(Wearing(h, "Canvas/Mirror/Reflection/Hat"), "Hat2");
  ASSERT_TRUE(h.Tap("Canvas/Menu/Panels/Panel_Hats/Bow"));
  h.Seconds(0.6);
  EXPECT_EQ(Wearing(h, "Canvas/Mirror/Reflection/Hat"), "Bow");
  EXPECT_FALSE(Showing(h, "Canvas/Finish"));
  ASSERT_TRUE(h.Tap("Canvas/Menu/Cat_Clothes"));
  h.Seconds(0.6);
  ASSERT_TRUE(h.Tap("Canvas/Menu/Panels/Panel_Clothes/Dress3"));
  h.Seconds(0.6);
  EXPECT_TRUE(Showing(h, "Canvas/Finish"));
  EXPECT_EQ(Wearing(h, "Canvas/Mirror/Reflection/Clothes"), "Dress3");
  EXPECT_EQ(Wearing(h, "Canvas/Mirror/Reflection/Hat"), "Bow") << "the clothes leave the hat as it is";
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-wardrobe-mirror.png");
}

// The house button leads home at any moment, over the victory view after the photo too.
TEST(WardrobePlayTest, TheHouseButtonLeadsHomeOverTheVictoryView) {
  PlayHarness h;
  h.SetScreenSize(1024, 768);
  Arrive(h);
  const Color before = ColourAt(h, "Canvas/HomeBtn");
  ASSERT_TRUE(h.Tap("Canvas/Menu/Cat_Clothes"));
  h.Seconds(0.6);
  ASSERT_TRUE(h.Tap("Canvas/Menu/Panels/Panel_Clothes/Dress3"));
  h.Seconds(0.6);
  ASSERT_TRUE(h.Tap("Canvas/Finish"));
  // Photo mode, left by its done button once that has faded in.
  const std::string done = "Canvas/PhotoPanel/group_1_Fade/Done";
  ASSERT_TRUE(FramesUntil(h, [&] { return Shown(h, done) && CanvasGroup::GroupAlpha(h.Find(done)) > 0.99f; }, 4));
  ASSERT_TRUE(h.Tap(done));
  ASSERT_TRUE(FramesUntil(h, [&] { return Shown(h, "Canvas/Victory/group_1_Scale/Panel/NextBtn"); }, 3));
  ExpectHomeLeadsHomeOverTheVictory(h, before);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// The clothes go on the body: nothing of them over the face, on the bear and in the mirror.
TEST(WardrobePlayTest, ClothesStayBelowTheFace) {
  PlayHarness h;
  Arrive(h);
  for (const char* bear : {"Canvas/Bear", "Canvas/Mirror/Reflection"}) {
    ASSERT_NE(h.Find(std::string(bear) + "/Head"), nullptr) << bear;
    Rect head = OnScreen(h.Find(std::string(bear) + "/Head"));
    // The mouth lies a quarter of the head above its lowest point.
    float mouth = head.y + head.height * 0.25f;
    Transform* clothes = h.Find(std::string(bear) + "/Clothes")->GetTransform();
    for (int i = 0; i < clothes->ChildCount(); ++i) {
      Rect r = OnScreen(clothes->GetChild(i)->GetObject());
      EXPECT_LT(r.y + r.height, mouth) << bear << " " << clothes->GetChild(i)->GetObject()->Name();
    }
  }
}

// Category taps quicker than the panels' fade: the last one tapped is highlighted and its panel, and
// only its panel, shows once they settle.
TEST(WardrobePlayTest, QuickCategoryTapsOpenTheLastTappedPanel) {
  const std::vector<std::vector<std::string>> runs = {
      {"Clothes", "Hats", "Clothes"}, {"Clothes", "Hats"}, {"Hats", "Clothes", "Hats", "Clothes"}};
  for (const auto& taps : runs) {
    PlayHarness h;
    Arrive(h);
    for (const std::string& cat : taps) ASSERT_TRUE(h.Tap("Canvas/Menu/Cat_" + cat));
    h.Seconds(2);
    const std::string last = taps.back(), other = last == "Hats" ? "Clothes" : "Hats";
    const std::string run = ::testing::PrintToString(taps);
    EXPECT_TRUE(Shown(h, "Canvas/Menu/Cat_" + last + "/On")) << run;
    EXPECT_TRUE(Showing(h, "Canvas/Menu/Panels/Panel_" + last)) << run;
    EXPECT_GT(CanvasGroup::GroupAlpha(h.FindAny("Canvas/Menu/Panels/Panel_" + last)), 0.9f) << run;
    EXPECT_FALSE(Showing(h, "Canvas/Menu/Panels/Panel_" + other)) << run;
    EXPECT_LT(CanvasGroup::GroupAlpha(h.FindAny("Canvas/Menu/Panels/Panel_" + other)), 0.1f) << run;
  }
}

// A category and a tap dress the bear and its reflection; a pull-out from the list dresses it again;
// the finish button opens photo mode, where the zoom grows the bear before the photo is saved.
TEST(WardrobePlayTest, TapPullOutZoomAndSaveAPhoto) {
  PlayHarness h;
  Arrive(h);
  EXPECT_TRUE(Showing(h, "Canvas/Menu"));
  EXPECT_TRUE(Showing(h, "Canvas/ItemList"));
  EXPECT_FALSE(Showing(h, "Canvas/Finish"));
  EXPECT_EQ(Wearing(h, "Canvas/Bear/Clothes"), "Dress1");

  ASSERT_TRUE(h.Tap("Canvas/Menu/Cat_Clothes"));
  h.Seconds(0.6);
  EXPECT_TRUE(Showing(h, "Canvas/Menu/Panels/Panel_Clothes"));
  EXPECT_FALSE(Showing(h, "Canvas/Menu/Panels/Panel_Hats"));
  int changes = Audio::Silent()->PlayCount("变身音效");
  ASSERT_TRUE(h.Tap("Canvas/Menu/Panels/Panel_Clothes/Dress2"));
  h.Frames(2);
  // The change sweeps sparkles down over the new dress, from its top to its lower corners.
  SceneObject* sweep = h.FindAny("Canvas/Sweep");
  ASSERT_NE(sweep, nullptr);
  auto* trails = sweep->GetComponent<STypeParticleArray>();
  ASSERT_NE(trails, nullptr);
  Rect dress = OnScreen(h.Find("Canvas/Bear/Clothes/Dress2"));
  Vec3 top = Camera::Main()->WorldToScreenPoint(trails->pos1_1->Position());
  Vec3 corner = Camera::Main()->WorldToScreenPoint(trails->pos2_2->Position());
  EXPECT_NEAR(top.y, dress.y + dress.height, 2);
  EXPECT_NEAR(corner.x, dress.x + dress.width, 2);
  EXPECT_NEAR(corner.y, dress.y, 2);
  h.Seconds(0.6);
  EXPECT_EQ(Wearing(h, "Canvas/Bear/Clothes"), "Dress2");
  EXPECT_EQ(Wearing(h, "Canvas/Mirror/Reflection/Clothes"), "Dress2");
  EXPECT_EQ(Audio::Silent()->PlayCount("变身音效"), changes + 1);
  EXPECT_TRUE(Showing(h, "Canvas/Finish"));

  // Hats go to the hat alone: the outfit stays.
  ASSERT_TRUE(h.Tap("Canvas/Menu/Cat_Hats"));
  h.Seconds(0.6);
  ASSERT_TRUE(h.Tap("Canvas/Menu/Panels/Panel_Hats/Hat2"));
  h.Seconds(0.3);
  EXPECT_EQ(Wearing(h, "Canvas/Bear/Hat"), "Hat2");
  EXPECT_EQ(Wearing(h, "Canvas/Bear/Clothes"), "Dress2");

  // Pull the second pants out of the list onto the bear.
  ASSERT_TRUE(h.Tap("Canvas/ItemList/Down"));
  h.Seconds(0.8);
  ASSERT_TRUE(h.Press("Canvas/ItemList/Viewport/Items/Pants1"));
  Vec2 from = h.ScreenPointOf("Canvas/ItemList/Viewport/Items/Pants1");
  h.DragTo(from + Vec2(-120, 10), 4);
  ASSERT_TRUE(h.DragTo("Canvas/Bear", 12));
  h.Release();
  h.Seconds(0.5);
  EXPECT_EQ(Wearing(h, "Canvas/Bear/Clothes"), "Pants1");
  EXPECT_EQ(Wearing(h, "Canvas/Mirror/Reflection/Clothes"), "Pants1");
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-wardrobe.png");

  ASSERT_TRUE(h.Tap("Canvas/Finish"));
  h.Seconds(1.5);
  EXPECT_FALSE(Showing(h, "Canvas/ItemList"));
  ASSERT_TRUE(Shown(h, "Canvas/PhotoPanel/group_1_Fade/Shutter"));
  // Zoom: a drag up on the touch area grows the bear and the background.
  auto* zoom = ScreenShotScale::Instance();
  ASSERT_NE(zoom, nullptr);
  Vec2 c = h.ScreenPointOf("Canvas/PhotoPanel/group_1_Fade/ZoomArea") - Vec2(0, 80);
  int clicks = Audio::Silent()->PlayCount("咔");
  h.Press(c);
  h.DragTo(c + Vec2(0, 150), 5);
  h.Release();
  EXPECT_NEAR(zoom->scaleValue, 0.8f, 1e-3);
  EXPECT_NEAR(h.Find("Canvas/Bear")->GetTransform()->LocalScale().x, 0.94f, 1e-3);
  EXPECT_NEAR(h.Find("Canvas/BgFar")->GetTransform()->LocalScale().x, 0.59f, 1e-3);
  int steps = Audio::Silent()->PlayCount("咔") - clicks;
  EXPECT_GE(steps, 4);
  EXPECT_EQ(steps % 2, 0);  // twice per touch step
  h.SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-wardrobe_zoom.png");

  // The shutter takes taps once it has faded in, after the zoom's pieces and the panel's edges.
  SceneObject* shutter = h.FindAny("Canvas/PhotoPanel/group_1_Fade/Shutter");
  ASSERT_TRUE(FramesUntil(h, [&] { return CanvasGroup::GroupAlpha(shutter) > 0.99f; }, 3));
  // The photo saved holds the bear and the zoomed background, not the shutter, the zoom slider over the
  // stage, the done button or the frame buttons.
  const std::vector<Spot> controls = ShownControls(h);
  EXPECT_TRUE(std::any_of(controls.begin(), controls.end(), [](const Spot& s) { return s.name == "ZoomSlider"; }));
  ExpectNoControlIn(h, controls);
  h.Seconds(0.5);
  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Done"));
  h.Seconds(1.5);
  // The victory card leaves the dressed bear's face in sight.
  EXPECT_FALSE(OnScreen(h.Find("Canvas/Victory/group_1_Scale/Panel")).Overlaps(OnScreen(h.Find("Canvas/Bear/Head"))));
  ASSERT_TRUE(h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
  ASSERT_TRUE(FramesUntil(
      h, [] { return Scenes::ActiveSceneName() == "Map"; }, 10));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

