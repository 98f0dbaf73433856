/*
 * Checks how a camera maps between screen and world, which camera counts as the main one, how
 * sprites load or fall back to placeholders, and how renderers are found in a hierarchy. Each test
 * builds a Harness on fixture assets before it loads a scene or calls static lookups such as
 * Camera::Main and Assets::Load. The expected pixel positions rest on a screen of 1334 by 750,
 * whose centre is at (667, 375).
 */
#include <gtest/gtest.h>

#include "engine/host/Harness.h"
#include "engine/render/Screen.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"

using namespace engine;

namespace {

// The render module is installed while the harness argument is being evaluated, so it is in place
// before the Harness constructor runs. The subfolder is appended as it stands and brings its own
// leading slash.
HarnessOptions WithAssets(const char* sub) {
  InstallRenderModule();
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + sub;
  return o;
}

}  // namespace

TEST(Camera, ScreenAndWorldPointsMapBothWaysThroughTheViewport) {
  Harness h(WithAssets("/ui/assets"));
  ASSERT_TRUE(h.LoadSceneText("Cam", R"({"objects": [
    {"name": "Cam", "tag": "MainCamera", "transform": {"position": [2, 1, -10]}, "components": [{"Camera": {}}]}]})"));
  Camera* cam = Camera::Main();
  ASSERT_NE(cam, nullptr);
  // 750 pixels high show 7.5 world units: 100 pixels per unit, centred on the camera.
  EXPECT_TRUE(ApproxEqual(cam->WorldToScreenPoint({2, 1, 0}), {667, 375, 10}, 1e-3f));
  // One unit right of the camera and half a unit below it: 667 + 100 and 375 - 50. The z of 10 is
  // the distance from the camera at -10 to the plane at 0.
  EXPECT_TRUE(ApproxEqual(cam->WorldToScreenPoint({3, 0.5f, 0}), {767, 325, 10}, 1e-3f));
  EXPECT_TRUE(ApproxEqual(cam->ScreenToWorldPoint({0, 0, 10}), {2 - 6.67f, 1 - 3.75f, 0}, 1e-3f));
  // The left half of the screen: the same world height in half the width.
  cam->SetViewportRect({0, 0, 0.5f, 1});
  EXPECT_EQ(cam->PixelRect(), (Rect{0, 0, 667, 750}));
  EXPECT_TRUE(ApproxEqual(cam->WorldToScreenPoint({2, 1, 0}), {333.5f, 375, 10}, 1e-3f));
  // Depth 0 is the camera's own plane, so the mapping has to invert there too, which rules out
  // dividing by depth.
  for (Vec3 p : {Vec3{0, 0, 5}, Vec3{100, 700, 1}, Vec3{666, 1, 0}})
    EXPECT_TRUE(ApproxEqual(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p)), p, 1e-3f));
  Ray r = cam->ScreenPointToRay({333.5f, 375});
  EXPECT_TRUE(ApproxEqual(r.origin, {2, 1, -10}, 1e-3f));
  EXPECT_TRUE(ApproxEqual(r.direction, {0, 0, 1}));
}

TEST(Camera, TheMainCameraIsTheTaggedOneThatIsEnabled) {
  Harness h(WithAssets("/ui/assets"));
  ASSERT_TRUE(h.LoadSceneText("Cam", R"({"objects": [
    {"name": "Side", "components": [{"Camera": {}}]},
    {"name": "Main", "tag": "MainCamera", "components": [{"Camera": {}}]}]})"));
  EXPECT_EQ(Camera::Main()->GetObject(), h.Find("Main"));
  // An enabled camera without the tag takes over when the tagged one is off; a camera on an
  // inactive object does not count.
  h.Find("Main")->GetComponent<Camera>()->SetEnabled(false);
  EXPECT_EQ(Camera::Main()->GetObject(), h.Find("Side"));
  h.Find("Side")->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Sprites, LoadFromResourcesWithTheirOwnReadableTextureOrStandInAsLabelledBoxes) {
  Harness h(WithAssets("/ui/assets"));
  auto star = Assets::Load<Sprite>("Sprites/star");
  ASSERT_TRUE(star);
  EXPECT_FALSE(star->IsPlaceholder());
  ASSERT_TRUE(star->GetTexture());
  EXPECT_EQ(star->TextureRect(), (Rect{0, 0, 64, 64}));
  EXPECT_EQ(star->GetTexture()->GetPixel32(0, 0).a, 0);  // a transparent corner, read on the CPU
  EXPECT_EQ(star->GetTexture()->GetPixel32(32, 32), (Color32{255, 200, 40, 255}));
  // 64 pixels at 100 to the unit.
  EXPECT_TRUE(ApproxEqual(star->WorldSize(), {0.64f, 0.64f}));
  auto checker = Assets::Load<Sprite>("Sprites/checker");
  EXPECT_NE(checker->GetTexture(), star->GetTexture());
  EXPECT_EQ(Assets::Load<Sprite>("Sprites/star"), star);  // loads are cached

  auto missing = Assets::Load<Sprite>("Props/红气球");
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->IsPlaceholder());
  EXPECT_EQ(missing->Name(), "红气球");
  EXPECT_EQ(missing->GetTexture()->GetPixel32(50, 50), Color32::From(Sprite::PlaceholderColor("红气球")));
  EXPECT_NE(Sprite::PlaceholderColor("红气球"), Sprite::PlaceholderColor("蓝气球"));
  // A picture that does not ship is an error, once: the placeholder is cached like any sprite.
  EXPECT_EQ(Assets::Load<Sprite>("Props/红气球"), missing);
  EXPECT_EQ(h.Logs().Errors(),
            std::vector<std::string>{"Assets: no image for sprite \"Props/红气球\"; a placeholder stands in"});
  EXPECT_FALSE(Assets::Load<Texture>("Props/红气球"));  // a texture has no stand-in
}

TEST(Sprites, EveryRendererSharesOneBaseSoASearchFindsThemAll) {
  Harness h(WithAssets("/ui/assets"));
  ASSERT_TRUE(h.LoadSceneText("R", R"({"objects": [{"name": "Root", "components": [{"SpriteRenderer": {"sprite": "Sprites/star"}}],
    "children": [{"name": "Trail", "components": [{"LineRenderer": {"positions": [[0, 0], [1, 1]], "sortingOrder": 4}}]}]}]})"));
  auto all = h.Find("Root")->GetComponentsInChildren<Renderer>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NE(dynamic_cast<SpriteRenderer*>(all[0]), nullptr);
  EXPECT_EQ(all[1]->sortingOrder, 4);
  auto* sr = static_cast<SpriteRenderer*>(all[0]);
  // The star is 0.64 wide and centred on the origin, so it reaches 0.32 each way: 0.3 is inside
  // and 0.4 is not.
  EXPECT_TRUE(sr->ContainsWorldPoint({0.3f, -0.3f, 0}));
  EXPECT_FALSE(sr->ContainsWorldPoint({0.4f, 0, 0}));
}
