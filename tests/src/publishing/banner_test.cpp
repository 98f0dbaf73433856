/*
 * Loads small scenes into a test harness and checks the geometry of the separator strip, its
 * backdrop and the panels that give way to an ad banner. Banner height, position and showing flag
 * live in the one MyADBannerManager instance, and the views are laid out from them. The tests
 * change that state through scene load events, StaticShowBanner or the manager itself, then
 * compare sizes and positions with exact numbers. A scene has to be loaded before the manager or
 * views are looked up. Whole-number halving matters in several results: 15 / 2 counts as 7 and 165
 * / 2 as 82.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "src/publishing/MyADBannerManager.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/MyADSlitLine.h"
#include "tests/src/publishing/ShellScenes.h"

using namespace shelltest;

namespace {

// Under the start canvas: the separator strip with its backdrop and caption, and two panels that
// make room for the banner (one with both flags, one with the bottom flag only).
const char* kBannerViews = R"(
  {"id": 10, "name": "BG", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "size": [0, 40]}},
  {"id": 11, "name": "Line", "rect": {"size": [0, 15]},
   "components": [{"MyADSlitLine": {"BGImg": {"ref": 10}}}],
   "children": [{"id": 12, "name": "Caption", "rect": {}, "components": [{"Text": {"text": "广告"}}]}]},
  {"id": 13, "name": "Panel", "rect": {"size": [600, 400], "position": [10, 20]},
   "components": [{"ViewDisplayWithADBanner": {}}]},
  {"id": 14, "name": "Low", "rect": {"size": [600, 400], "position": [10, 20]},
   "components": [{"ViewDisplayWithADBanner": {"changeTop": false}}]},
  {"id": 15, "name": "Still", "rect": {"size": [600, 400], "position": [10, 20]},
   "components": [{"ViewDisplayWithADBanner": {"changeTop": false, "changeBottom": false}}]})";

// Borrowed pointers into the loaded scene; nothing here frees them.
struct Views {
  UIRect* line;
  UIRect* bg;
  UIRect* panel;
  UIRect* low;
  UIRect* still;
  SceneObject* caption;
  // Reading the alpha adds a CanvasGroup if the strip has none, so the result is never taken from
  // a null component.
  float LineAlpha() const { return line->GetObject()->GetOrAddComponent<CanvasGroup>()->Alpha(); }
};

Views Find(Harness& h) {
  // The values fill Views in declaration order. The first five share one type, so a swapped pair
  // would still compile. The caption goes through FindAny; in the domestic test it is already
  // inactive when this runs.
  return {h.Find("Canvas/Line")->GetRect(),  h.Find("Canvas/BG")->GetRect(),    h.Find("Canvas/Panel")->GetRect(),
          h.Find("Canvas/Low")->GetRect(),   h.Find("Canvas/Still")->GetRect(), h.FindAny("Canvas/Line/Caption")};
}

}  // namespace

// The stand-in reports a 150 px banner on a 750 px screen under a 750-unit canvas.
TEST(BannerViews, MakeRoomWhileTheBannerShows) {
  Harness h;
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Tencent"})", false, kBannerViews)));
  h.Frames(2);
  Views v = Find(h);
  MyADBannerManager* banner = MyADBannerManager::Instance();
  // The height is known before anything shows; the showing flag alone keeps the views at their
  // original layout.
  EXPECT_EQ(banner->BannerHeight, 150);
  EXPECT_FALSE(banner->IsBannerShowing);
  EXPECT_FLOAT_EQ(v.LineAlpha(), 0);
  EXPECT_EQ(v.panel->SizeDelta(), (Vec2{600, 400}));

  MyADManager::OnSceneLoadEnd();  // Tencent: the banner after every load
  h.Frame();
  EXPECT_TRUE(banner->IsBannerShowing);
  EXPECT_EQ(banner->GetBannerHeight(), 150);
  // 150 for the banner plus 15 for the strip.
  EXPECT_EQ(banner->GetBannerWithOtherHeight(), 165);
  EXPECT_FLOAT_EQ(v.LineAlpha(), 1);
  EXPECT_EQ(v.line->AnchorMin(), (Vec2{0, 0}));
  EXPECT_EQ(v.line->AnchorMax(), (Vec2{1, 0}));
  // 150 + 15 / 2, with the half cut to 7. The backdrop below keeps the fraction: -(7.5 + 75) =
  // -82.5.
  EXPECT_FLOAT_EQ(v.line->AnchoredPosition().y, 157);
  EXPECT_FLOAT_EQ(v.bg->AnchoredPosition().y, -82.5f);
  EXPECT_FLOAT_EQ(v.bg->SizeDelta().y, 150);
  EXPECT_TRUE(v.caption->ActiveSelf());  // Tencent keeps its caption
  // With both flags the panel loses the full 165 in height, 400 - 165 = 235, and rises by the
  // whole-number half, 20 + 82 = 102.
  EXPECT_EQ(v.panel->SizeDelta(), (Vec2{600, 235}));
  EXPECT_EQ(v.panel->AnchoredPosition(), (Vec2{10, 102}));
  // With the bottom flag alone, 82 comes off both the height, 400 - 82 = 318, and y, 20 - 82 =
  // -62.
  EXPECT_EQ(v.low->SizeDelta(), (Vec2{600, 318}));
  EXPECT_EQ(v.low->AnchoredPosition(), (Vec2{10, -62}));
  EXPECT_EQ(v.still->SizeDelta(), (Vec2{600, 400}));

  // The state goes with the child into the next scene.
  ASSERT_TRUE(h.LoadSceneText("Level1", EmptyScene()));
  h.Frame();
  EXPECT_EQ(MyADBannerManager::Instance(), banner);
  EXPECT_TRUE(banner->IsBannerShowing);

  MyADManager::OnSceneLoadStart("Map");
  h.Frame();
  EXPECT_FALSE(banner->IsBannerShowing);
  EXPECT_EQ(banner->GetBannerHeight(), 0);
  EXPECT_EQ(banner->GetBannerWithOtherHeight(), 0);
  // These views were found in the first scene and are read after the second has loaded, so the
  // start canvas must outlive the change.
  EXPECT_FLOAT_EQ(v.LineAlpha(), 0);
  EXPECT_FLOAT_EQ(v.bg->SizeDelta().y, 0);
  EXPECT_EQ(v.panel->SizeDelta(), (Vec2{600, 400}));
  EXPECT_EQ(v.panel->AnchoredPosition(), (Vec2{10, 20}));
  EXPECT_EQ(v.low->AnchoredPosition(), (Vec2{10, 20}));
}

// With the banner at the top the strip anchors to the upper edge and the offsets change sign.
TEST(BannerViews, BannerAtTheTop) {
  Harness h;
  DesktopPlugin::Get().settings.silent = true;
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Tencent"})", false, kBannerViews)));
  h.Frame();
  MyADBannerManager* banner = MyADBannerManager::Instance();
  banner->BannerPos = UIPosition::Top;
  // A known height stays, so 151 takes effect only if no height arrived earlier. Being odd, it
  // also shows the whole-number halving.
  banner->SetBannerHeight(151);
  // No frame runs before the checks, so the layout must be finished when this call returns.
  MyADManager::StaticShowBanner();
  Views v = Find(h);
  EXPECT_EQ(v.line->AnchorMin(), (Vec2{0, 1}));
  EXPECT_EQ(v.line->AnchorMax(), (Vec2{1, 1}));
  EXPECT_FLOAT_EQ(v.line->AnchoredPosition().y, -158);  // -(15 / 2) - 151, integer halves
  EXPECT_FLOAT_EQ(v.bg->AnchoredPosition().y, 82.5f);  // 7.5 + 151 / 2 (75)
  EXPECT_FLOAT_EQ(v.bg->SizeDelta().y, 151);
}

// The domestic editions draw no separator: no line height, no caption.
TEST(BannerViews, DomesticEditionsHaveNoSeparatorLine) {
  Harness h;
  DesktopPlugin::Get().settings.silent = true;
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Vivo"})", false, kBannerViews)));
  h.Frame();
  Views v = Find(h);
  EXPECT_EQ(v.line->GetObject()->GetComponent<MyADSlitLine>()->lineHeight, 0);
  EXPECT_FALSE(v.caption->ActiveSelf());
  MyADBannerManager::Instance()->SetBannerHeight(150);
  // The flag has to be set before UpdateHeight, since a hidden banner counts as height 0. With no
  // strip height, y is exactly 150 and the backdrop sits at -150 / 2 = -75.
  MyADBannerManager::Instance()->IsBannerShowing = true;
  MyADBannerManager::Instance()->SetBannerHeight(90);  // a known height stays
  MyADEvent::UpdateHeight();
  EXPECT_FLOAT_EQ(v.line->AnchoredPosition().y, 150);
  EXPECT_FLOAT_EQ(v.bg->AnchoredPosition().y, -75);
}

// Very long screens take a notch allowance: portrait height, landscape width; 16:9 takes none.
TEST(BannerViews, NotchAllowance) {
  struct Row {
    int w, h;
    Vec2 size;  // both adapters start at 600 x 400, position (10, 20)
    Vec2 pos;
    // There is no second position, because Panel2 stays at (10, 20) in every row.
    Vec2 size2;
  };
  // On 1080x2400 the height drops by 64 to 336 and the first panel's y by half of that, 20 - 32 =
  // -12. On 2400x1080 the width drops by 128 to 472 and the position stays.
  const Row rows[] = {
      {1080, 2400, {600, 336}, {10, -12}, {600, 336}},
      {2400, 1080, {472, 400}, {10, 20}, {472, 400}},
      {1334, 750, {600, 400}, {10, 20}, {600, 400}},
      {750, 1334, {600, 400}, {10, 20}, {600, 400}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    HarnessOptions o;
    o.screenWidth = r.w;
    o.screenHeight = r.h;
    // Screen size enters through the options at construction, so each row needs its own harness.
    Harness h(o);
    DesktopPlugin::Get().settings.silent = true;
    ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Tencent"})", false, R"(
      {"name": "Panel", "rect": {"size": [600, 400], "position": [10, 20]}, "components": [{"ViewDisplayWithADBanner": {}}]},
      {"name": "Panel2", "rect": {"size": [600, 400], "position": [10, 20]}, "components": [{"ViewDisplayWithADBanner2": {}}]})")));
    h.Frame();
    EXPECT_EQ(h.Find("Canvas/Panel")->GetRect()->SizeDelta(), r.size);
    EXPECT_EQ(h.Find("Canvas/Panel")->GetRect()->AnchoredPosition(), r.pos);
    EXPECT_EQ(h.Find("Canvas/Panel2")->GetRect()->SizeDelta(), r.size2);
    EXPECT_EQ(h.Find("Canvas/Panel2")->GetRect()->AnchoredPosition(), (Vec2{10, 20}));
  }
}
