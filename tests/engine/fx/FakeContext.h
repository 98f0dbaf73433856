/*
 * Lets tests inspect drawing without a device: triangle batches and sprite calls are appended in
 * call order, each kind in its own list.
 */
#pragma once
// A drawing context that keeps what it was asked to draw.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace fx_testing {

using namespace engine;

class FakeContext : public RenderContext {
 public:
  // The vertices are copied, so the caller may reuse its buffer; the texture is only pointed to.
  struct Batch {
    const Texture* texture;
    std::vector<DrawVertex> vertices;
  };
  struct SpriteCall {
    const Sprite* sprite;
    Vec3 corners[4];
    Color color;
  };
  std::vector<Batch> batches;
  std::vector<SpriteCall> sprites;

  void DrawTriangles(const Texture* texture, const DrawVertex* v, size_t count) override {
    batches.push_back({texture, std::vector<DrawVertex>(v, v + count)});
  }
  // Plain quads are dropped and leave no trace in either list.
  void DrawQuad(const Texture*, const Vec3[4], Rect, Color) override {}
  void DrawSprite(const Sprite* sprite, const Vec3 corners[4], Color color, bool, bool) override {
    SpriteCall c{sprite, {}, color};
    for (int i = 0; i < 4; ++i) c.corners[i] = corners[i];
    sprites.push_back(c);
  }
};

}  // namespace fx_testing
