#pragma once
#include <cstddef>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

class Texture;
class Sprite;

struct DrawVertex {
  Vec3 position;  // world space
  Vec2 uv;        // normalised texture coordinates, origin at the lower left
  Color color;
};

// What a renderer draws into; the drawing backends implement it.
class RenderContext {
 public:
  virtual ~RenderContext() = default;
  // Triangles in world space, three vertices each; no texture means plain colour.
  virtual void DrawTriangles(const Texture* texture, const DrawVertex* vertices, size_t count) = 0;
  // A quad from its world corners (bottom-left, top-left, top-right, bottom-right) and a uv rectangle.
  virtual void DrawQuad(const Texture* texture, const Vec3 corners[4], Rect uv, Color color) = 0;
  // A sprite at its world corners; placeholder sprites draw as labelled boxes.
  virtual void DrawSprite(const Sprite* sprite, const Vec3 corners[4], Color color, bool flipX, bool flipY) = 0;
  // A line of text centred in the quad given by its world corners, fitted to its width and height.
  virtual void DrawLabel(std::string_view text, const Vec3 corners[4], Color color) {
    (void)text, (void)corners, (void)color;
  }
  // Screen pixels between the projections of two world points (text picks its raster size from it).
  virtual float ScreenLength(Vec3 a, Vec3 b) const { return Vec3::Distance(a, b); }
};

// The one base of every world renderer (sprites, lines, particles, skeletons), so a search for
// renderers under an object finds them all. They draw in the same sorting-order space as UI canvases:
// by sorting layer, then sorting order, then scene order (children after their parents).
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  int sortingLayer = 0;
  virtual void Draw(RenderContext& ctx) = 0;
};

}  // namespace engine
