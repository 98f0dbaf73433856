#pragma once
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/object/Asset.h"

namespace engine {

// A rectangle of a texture with a pivot, drawn at pixelsPerUnit pixels per world unit.
// Every sprite loaded from assets owns its own texture.
class Sprite : public Asset {
 public:
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f);
  // The whole texture, pivot in the middle.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);
  // A box of 100 x 100 pixels in a colour derived from the name; drawn with the name written on it.
  static std::shared_ptr<Sprite> CreatePlaceholder(const std::string& name);
  // The colour a placeholder of this name gets.
  static Color PlaceholderColor(const std::string& name);

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  // In texture pixels, origin at the lower left.
  Rect TextureRect() const { return rect_; }
  // The texture rectangle in normalised texture coordinates; the unit square without pixels to map.
  Rect UvRect() const;
  // Normalised within the rectangle.
  Vec2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // World size at scale 1.
  Vec2 WorldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  // In world units at scale 1, the pivot at the origin. Worked out once: a sprite never changes.
  Rect PivotRect() const { return pivotRect_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  // Made in place of an image file that does not exist: drawn as a labelled box.
  bool IsPlaceholder() const { return placeholder_; }
  void MarkPlaceholder() { placeholder_ = true; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  Rect pivotRect_;
  std::string name_;
  bool placeholder_ = false;
};

}  // namespace engine
