#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Keeps the first vertex of every quad, in the order the device got them.
class QuadOrderDevice : public RenderDevice {
 public:
  std::vector<float> quadX;
  void BeginFrame(int, int) override { quadX.clear(); }
  void Clear(Color, const PixelRect*) override {}
  void SetClip(const PixelRect*) override {}
  void DrawGeometry(const Texture*, const DeviceVertex* v, size_t n) override {
    for (size_t i = 0; i + 5 < n; i += 6) quadX.push_back(v[i].x);
  }
  void EndFrame() override {}
  bool ReadPixels(Texture&) override { return false; }
  int Width() const override { return 1334; }
  int Height() const override { return 750; }
};

struct Placed {
  int layer, order, made;
};

}  // namespace

// Many sprites of one texture, layers and orders mixed (negative ones and the extremes too): they
// reach the device as one batch in sorting layer, then order, then scene order.
TEST(DrawOrder, ManySpritesDrawByLayerThenOrderThenSceneOrderInOneBatch) {
  InstallRenderModule();
  Harness h;
  ASSERT_TRUE(h.LoadSceneText("Order", R"({"objects": [{"id": 1, "name": "Main Camera", "tag": "MainCamera",
      "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]}]})"));
  auto device = std::make_unique<QuadOrderDevice>();
  QuadOrderDevice* seen = device.get();
  Rendering::SetDevice(std::move(device));
  auto texture = Texture::Create(4, 4);
  texture->Apply();
  auto sprite = Sprite::FromTexture(texture, 100);
  const int layers[] = {-2, 0, 0, 3};
  const int orders[] = {INT_MIN, -5, -1, 0, 0, 2, 7, INT_MAX};
  std::mt19937 random(7);
  std::vector<Placed> placed;
  const int count = 90;
  for (int i = 0; i < count; ++i) {
    Placed p{layers[random() % 4], orders[random() % 8], i};
    placed.push_back(p);
    SceneObject* o = SceneObject::Create("Sprite");
    // One pixel column per sprite tells them apart at the device.
    o->GetTransform()->SetPosition({-6.0f + 0.1f * static_cast<float>(i), 0, 0});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingLayer = p.layer;
    r->sortingOrder = p.order;
  }
  h.Frame();
  ASSERT_TRUE(Rendering::DrawFrame());
  EXPECT_EQ(Rendering::Stats().drawCalls, 1);
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.layer != b.layer ? a.layer < b.layer : a.order < b.order; });
  ASSERT_EQ(seen->quadX.size(), placed.size());
  // The device x of sprite i grows with i: map each drawn quad back to its sprite.
  std::vector<float> sortedX = seen->quadX;
  std::sort(sortedX.begin(), sortedX.end());
  for (size_t k = 0; k < placed.size(); ++k) {
    size_t made = static_cast<size_t>(std::lower_bound(sortedX.begin(), sortedX.end(), seen->quadX[k]) - sortedX.begin());
    EXPECT_EQ(static_cast<int>(made), placed[k].made) << "at draw position " << k;
  }
  // A second frame with nothing changed draws the same order.
  std::vector<float> first = seen->quadX;
  ASSERT_TRUE(Rendering::DrawFrame());
  EXPECT_EQ(seen->quadX, first);
}
