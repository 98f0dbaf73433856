#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's transform, the sprite's pivot on the object's position.
class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX = false;
  bool flipY = false;

  // World corners (bottom-left, top-left, top-right, bottom-right); false without a sprite.
  bool WorldCorners(Vec3 out[4]) const;
  bool ContainsWorldPoint(Vec3 world) const;
  // The same corners for any sprite drawn at a transform, its pivot on the transform's position.
  static void CornersAt(const Sprite& sprite, const Transform& t, Vec3 out[4]);
  void Draw(RenderContext& ctx) override;

  static void Register();

 private:
  // The sprite's rectangle in the object's space, its pivot at the origin.
  Rect LocalRect() const;
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
};

}  // namespace engine
