#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Every vertex the device gets, batch by batch.
class VertexDevice : public RenderDevice {
 public:
  std::vector<std::pair<const Texture*, std::vector<DeviceVertex>>> batches;
  void BeginFrame(int, int) override { batches.clear(); }
  void Clear(Color, const PixelRect*) override {}
  void SetClip(const PixelRect*) override {}
  void DrawGeometry(const Texture* t, const DeviceVertex* v, size_t n) override {
    batches.push_back({t, std::vector<DeviceVertex>(v, v + n)});
  }
  void EndFrame() override {}
  bool ReadPixels(Texture&) override { return false; }
  int Width() const override { return 1334; }
  int Height() const override { return 750; }
};

std::vector<DeviceVertex> All(const VertexDevice& d, const Texture* only) {
  std::vector<DeviceVertex> out;
  for (const auto& b : d.batches)
    if (b.first == only) out.insert(out.end(), b.second.begin(), b.second.end());
  return out;
}

bool SameBits(const std::vector<DeviceVertex>& a, const std::vector<DeviceVertex>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const DeviceVertex &p = a[i], &q = b[i];
    auto bits = [](float f) {
      uint32_t u;
      std::memcpy(&u, &f, 4);
      return u;
    };
    if (bits(p.x) != bits(q.x) || bits(p.y) != bits(q.y) || bits(p.u) != bits(q.u) || bits(p.v) != bits(q.v) ||
        p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a)
      return false;
  }
  return true;
}

// Moves one object while the draw sources are collected, as a canvas laying itself out does.
class MovingSource : public DrawSource {
 public:
  Transform* target = nullptr;
  Vec3 to;
  void CollectDrawItems(std::vector<DrawItem>&) override {
    if (target) target->SetPosition(to);
  }
  void DrawItemNow(const DrawItem&, Painter&) override {}
};

struct Stage {
  Harness h;
  VertexDevice* device = nullptr;
  Stage() {
    InstallRenderModule();
    h.LoadSceneText("Quads", R"({"objects": [{"id": 1, "name": "Main Camera", "tag": "MainCamera",
        "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]}]})");
    auto d = std::make_unique<VertexDevice>();
    device = d.get();
    Rendering::SetDevice(std::move(d));
  }
};

}  // namespace

// Whatever drawing takes from a sprite renderer ahead of the draw, the device gets the very vertices
// (bit for bit) that the renderer's own Draw hands a painter: turned, scaled, nested, flipped, tinted,
// off the z plane, a sprite of part of a texture, and among sprites that draw otherwise (a placeholder
// with its label, one with no sprite, a repeating texture).
TEST(SpriteQuads, DrawTheVerticesTheRenderersOwnDrawMakes) {
  Stage s;
  auto texture = Texture::Create(64, 32);
  texture->Apply();
  auto whole = Sprite::FromTexture(texture, 100);
  auto part = Sprite::Create(texture, {8, 4, 24, 20}, {0.2f, 0.7f}, 37);
  auto tiled = Texture::Create(8, 8);
  tiled->wrapMode = TextureWrap::Repeat;
  tiled->Apply();
  auto tiles = Sprite::Create(tiled, {-4, -4, 24, 16}, {0.5f, 0.5f}, 10);
  auto placeholder = Sprite::CreatePlaceholder("Stand-in");

  std::vector<SpriteRenderer*> renderers;
  SceneObject* parent = SceneObject::Create("Parent");
  parent->GetTransform()->SetPosition({0.7f, -0.3f, 0.25f});
  parent->GetTransform()->SetLocalEulerAngles({0, 0, 17});
  parent->GetTransform()->SetLocalScale({1.3f, 0.8f, 1});
  for (int i = 0; i < 12; ++i) {
    SceneObject* o = SceneObject::Create("Sprite", i % 3 == 0 ? parent->GetTransform() : nullptr);
    o->GetTransform()->SetLocalPosition({-5.0f + 0.9f * static_cast<float>(i), 0.37f * static_cast<float>(i % 4), 0.1f * static_cast<float>(i % 3)});
    o->GetTransform()->SetLocalEulerAngles({0, 0, 11.0f * static_cast<float>(i)});
    if (i % 2) o->GetTransform()->SetLocalScale({-0.6f, 1.7f, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(i % 4 == 1 ? part : whole);
    r->flipX = i % 5 == 2;
    r->flipY = i % 3 == 1;
    r->SetColor({0.3f + 0.05f * static_cast<float>(i), 0.9f, 0.123f, 0.77f});
    renderers.push_back(r);
  }
  for (auto& other : {tiles, placeholder, std::shared_ptr<Sprite>()}) {
    SceneObject* o = SceneObject::Create("Other");
    o->AddComponent<SpriteRenderer>()->SetSprite(other);
  }
  s.h.Frame();
  ASSERT_TRUE(Rendering::DrawFrame());

  VertexDevice reference;
  Painter p;
  p.Begin(&reference, 1334, 750);
  p.SetCamera(*Camera::Main());
  // Scene order: the parent's children first.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < renderers.size(); ++i)
      if ((i % 3 == 0) == (pass == 0)) renderers[i]->Draw(p);
  p.End();
  ASSERT_EQ(All(reference, texture.get()).size(), 12u * 6);
  EXPECT_TRUE(SameBits(All(*s.device, texture.get()), All(reference, texture.get())));
  // The others still draw as they do: a tile per repeat, a placeholder's box and label.
  EXPECT_FALSE(All(*s.device, tiled.get()).empty());
  EXPECT_EQ(All(*s.device, placeholder->GetTexture().get()).size(), 6u);
}

// Something that moves an object after the renderers were collected and before they draw (a canvas
// laying itself out) is seen: the sprite draws where its object is when it draws.
TEST(SpriteQuads, AnObjectMovedWhileTheFrameIsCollectedDrawsWhereItEndsUp) {
  Stage s;
  auto texture = Texture::Create(10, 10);
  texture->Apply();
  SceneObject* o = SceneObject::Create("Sprite");
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSprite(Sprite::FromTexture(texture, 100));
  s.h.Frame();
  ASSERT_TRUE(Rendering::DrawFrame());
  float before = All(*s.device, texture.get()).at(0).x;

  MovingSource source;
  source.target = o->GetTransform();
  source.to = {2, 0, 0};
  Rendering::AddDrawSource(&source);
  ASSERT_TRUE(Rendering::DrawFrame());
  Rendering::RemoveDrawSource(&source);
  float after = All(*s.device, texture.get()).at(0).x;
  EXPECT_NEAR(after - before, 2 * Camera::Main()->PixelRect().height / (2 * Camera::Main()->orthographicSize), 0.01f);
}
