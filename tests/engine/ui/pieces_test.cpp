#include <gtest/gtest.h>

#include "TestHandlers.h"
#include "UITestScenes.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/object/UIRect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

HarnessOptions UIAssets() {
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/ui/assets";
  return o;
}

// What a drag item does: follows the finger on its parent's plane, through the event's camera.
class Follower : public Component, public PressHandler, public DragHandler {
 public:
  void OnPress(PointerEventData&) override {}
  void OnDrag(PointerEventData& d) override {
    Vec3 world;
    if (d.ScreenToWorldPointInRectangle(GetObject()->Parent()->GetRect(), world)) GetTransform()->SetPosition(world);
  }
};

// A game's scroll view: counts its drags and leaves the scrolling to the base.
class CountingScrollView : public ScrollRect {
 public:
  int begun = 0;
  void OnDragBegin(PointerEventData& d) override {
    ++begun;
    ScrollRect::OnDragBegin(d);
  }
};

void RegisterPieces() {
  InstallPlayModules();  // the base types first
  auto& r = TypeRegistry::Get();
  if (!r.FirstTime("tests.ui.pieces")) return;
  r.ComponentType<Follower>("Follower");
  r.ComponentType<CountingScrollView, ScrollRect>("CountingScrollView");
}

}  // namespace

TEST(UIPieces, TextReportsItsPreferredSizeAndALayoutElementOverridesIt) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("T", ui_test::CanvasScene(R"(
    {"name": "Line", "rect": {"size": [1000, 50]}, "components": [{"Text": {"text": "小猫 cat", "fontSize": 40}}]},
    {"name": "Para", "rect": {"size": [100, 50]}, "components": [{"Text": {"text": "一二三四五六七八九十", "fontSize": 20}}]},
    {"name": "Fixed", "rect": {}, "components": [{"Text": {"text": "x"}}, {"LayoutElement": {"preferredWidth": 77}}]})")));
  auto* line = h.Find("Canvas/Line")->GetComponent<Text>();
  auto* para = h.Find("Canvas/Para")->GetComponent<Text>();
  float w = line->PreferredWidth(), one = line->PreferredHeight();
  EXPECT_GT(w, 2 * 40 + 2 * 15);  // two wide glyphs, a space and three letters
  EXPECT_LT(w, 2 * 40 + 4 * 30);
  EXPECT_GT(one, 40);
  EXPECT_LT(one, 60);
  // Ten wide glyphs of 20 in a width of 100: two lines when wrapped, one line's width unwrapped.
  EXPECT_NEAR(para->PreferredWidth(), 200, 2);
  float wrapped = para->PreferredHeight();
  para->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_GT(wrapped, para->PreferredHeight() * 1.5f);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(h.Find("Canvas/Fixed")->GetRect()), 77);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(h.Find("Canvas/Line")->GetRect()), w);
}

TEST(UIPieces, ImagesTakeTheirNativeSizeAndKeepTheirAspect) {
  PlayHarness h(UIAssets());
  ASSERT_TRUE(h.LoadSceneText("T", ui_test::CanvasScene(R"(
    {"name": "Star", "rect": {"size": [300, 100]},
     "components": [{"Image": {"sprite": "Sprites/star", "preserveAspect": true}}]})")));
  auto* img = h.Find("Canvas/Star")->GetComponent<Image>();
  EXPECT_EQ(img->DrawRect(), (Rect{-50, -50, 100, 100}));  // the square sprite centred in the wide rectangle
  img->SetNativeSize();
  EXPECT_EQ(h.Find("Canvas/Star")->GetRect()->SizeDelta(), (Vec2{64, 64}));
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(h.Find("Canvas/Star")->GetRect()), 64);
}

TEST(UIPieces, RawImagesShowTheirUvRectAndSpritesFlip) {
  PlayHarness h;
  std::string world = R"({"name": "Flag", "transform": {"position": [-3, 0, 0]}, "components": [{"SpriteRenderer": {}}]})";
  ASSERT_TRUE(h.LoadSceneText("T", ui_test::CanvasScene(
                                       R"({"name": "Raw", "rect": {"position": [200, 0], "size": [200, 100]},
                                           "components": [{"RawImage": {}}]})",
                                       "", world)));
  // Left half red, right half green.
  auto tex = Texture::Create(2, 1);
  tex->SetPixel32(0, 0, {255, 0, 0, 255});
  tex->SetPixel32(1, 0, {0, 255, 0, 255});
  auto* raw = h.Find("Canvas/Raw")->GetComponent<RawImage>();
  raw->SetTexture(tex);
  raw->uvRect = {0.5f, 0, 0.5f, 1};  // the green half only
  auto* flag = h.Find("Flag")->GetComponent<SpriteRenderer>();
  flag->SetSprite(Sprite::Create(tex, {0, 0, 2, 1}, {0.5f, 0.5f}, 1));  // 2 x 1 world units
  Texture f(0, 0);
  ASSERT_TRUE(h.ReadFrame(f));
  // Filtering may soften the colours a little, never swap them.
  EXPECT_GT(f.GetPixel32(667 + 120, 375).g, 240);
  EXPECT_GT(f.GetPixel32(667 + 280, 375).g, 240);
  EXPECT_GT(f.GetPixel32(667 - 300 - 50, 375).r, 240);  // the sprite's left half is red...
  flag->flipX = true;
  ASSERT_TRUE(h.ReadFrame(f));
  EXPECT_GT(f.GetPixel32(667 - 300 - 50, 375).g, 240);  // ...until it flips
}

TEST(UIPieces, TheEventCameraTurnsTheFingerIntoAWorldPointOnARectanglesPlane) {
  RegisterPieces();
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("T", ui_test::CanvasScene(
      R"({"name": "Piece", "rect": {"size": [100, 100]}, "components": [{"Image": {}}, {"Follower": {}}]})")));
  h.Press({667, 375});
  h.DragTo({867, 475}, 4);
  h.Release();
  // 200 and 100 pixels are 200 and 100 canvas units on this screen, 2 and 1 world units.
  EXPECT_TRUE(ApproxEqual(h.Find("Canvas/Piece")->GetRect()->AnchoredPosition(), {200, 100}, 0.01f));
  EXPECT_TRUE(ApproxEqual(h.Find("Canvas/Piece")->GetTransform()->Position().xy(), {2, 1}, 1e-4f));
}

TEST(UIPieces, AGameClassDerivedFromTheScrollViewScrollsThroughItsBase) {
  RegisterPieces();
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("T", ui_test::CanvasScene(R"(
    {"id": 10, "name": "View", "rect": {"size": [400, 300]},
     "components": [{"Image": {}}, {"CountingScrollView": {"content": {"ref": 11}, "vertical": false, "inertia": false}}],
     "children": [{"id": 11, "name": "Strip", "rect": {"anchors": [0, 0, 0, 1], "pivot": [0, 0.5], "size": [2000, 0]}}]})")));
  auto* view = h.Find("Canvas/View")->GetComponent<CountingScrollView>();
  EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0, 1e-5f);
  h.Press({767, 375});
  h.DragTo({567, 375}, 5);
  h.Release();
  EXPECT_EQ(view->begun, 1);
  EXPECT_NEAR(h.Find("Canvas/View/Strip")->GetRect()->AnchoredPosition().x, -160, 0.01f);
  view->SetEnabled(false);  // a disabled scroll view takes no drags
  h.Press({767, 375});
  h.DragTo({567, 375}, 5);
  h.Release();
  EXPECT_EQ(view->begun, 1);
  EXPECT_NEAR(h.Find("Canvas/View/Strip")->GetRect()->AnchoredPosition().x, -160, 0.01f);
}
