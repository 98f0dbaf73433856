#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/Screenshot.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/ViewItemDisplay.h"
#include "src/dressup/ChangeDisplayManager.h"
#include "src/dressup/ScreenShotScale.h"
#include "tests/play/PlaySupport.h"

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

}  // namespace

// A category and a tap dress the bear and its reflection; a pull-out from the list dresses it again;
// the finish button opens photo mode, where the zoom grows the bear before the photo is saved.
TEST(WardrobePlayTest, TapPullOutZoomAndSaveAPhoto) {
  PlayHarness h;
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Wardrobe", AssetsScene("Wardrobe")));
  h.Seconds(1.5);  // the opening's Play, then the list's run-through
  EXPECT_TRUE(Showing(h, "Canvas/Menu"));
  EXPECT_TRUE(Showing(h, "Canvas/ItemList"));
  EXPECT_FALSE(Showing(h, "Canvas/Finish"));
  EXPECT_EQ(Wearing(h, "Canvas/Bear/Clothes"), "Dress1");

  ASSERT_TRUE(h.Tap("Canvas/Menu/Cat_Clothes"));
  h.Seconds(0.6);
  EXPECT_TRUE(Showing(h, "Canvas/Menu/Panels/Panel_Clothes"));
  EXPECT_FALSE(Showing(h, "Canvas/Menu/Panels/Panel_Hats"));
  int changes = Audio::Silent()->PlayCount("18换物品");
  ASSERT_TRUE(h.Tap("Canvas/Menu/Panels/Panel_Clothes/Dress2"));
  h.Seconds(0.6);
  EXPECT_EQ(Wearing(h, "Canvas/Bear/Clothes"), "Dress2");
  EXPECT_EQ(Wearing(h, "Canvas/Mirror/Reflection/Clothes"), "Dress2");
  EXPECT_EQ(Audio::Silent()->PlayCount("18换物品"), changes + 1);
  EXPECT_TRUE(Showing(h, "Canvas/Finish"));

  // Hats go to the hat alone: the outfit stays.
  ASSERT_TRUE(h.Tap("Canvas/Menu/Cat_Hats"));
  h.Seconds(0.6);
  ASSERT_TRUE(h.Tap("Canvas/Menu/Panels/Panel_Hats/Hat2"));
  h.Seconds(0.3);
  EXPECT_EQ(Wearing(h, "Canvas/Bear/Hat"), "Hat2");
  EXPECT_EQ(Wearing(h, "Canvas/Bear/Clothes"), "Dress2");

  // Pull the second pants out of the list onto the bear.
  ASSERT_TRUE(h.Press("Canvas/ItemList/Viewport/Items/Pants1"));
  Vec2 from = h.ScreenPointOf("Canvas/ItemList/Viewport/Items/Pants1");
  h.DragTo(from + Vec2(0, 120), 4);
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

  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Shutter"));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Preview/Save"));
  h.Seconds(1);
  bool saved = false;
  for (auto& e : std::filesystem::directory_iterator(ScreenCapture::PicturesFolder()))
    saved = saved || e.path().extension() == ".png";
  EXPECT_TRUE(saved);
  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Done"));
  h.Seconds(1.5);
  ASSERT_TRUE(h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
  ASSERT_TRUE(FramesUntil(
      h, [] { return Scenes::ActiveSceneName() == "Map"; }, 10));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}
