/*
 * Places a sprite in the world and tests points against it. Draw takes its corners from the
 * sprite's pivot rectangle through the local-to-world matrix, while ContainsWorldPoint brings the
 * point back into local space.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/QuadCorners.h"

namespace engine {

// Needs a sprite; ContainsWorldPoint checks for one before calling.
Rect SpriteRenderer::LocalRect() const { return sprite_->PivotRect(); }

void SpriteRenderer::CornersAt(const Sprite& sprite, const Transform& t, Vec3 out[4]) {
  QuadCorners q;
  RectCorners(sprite.PivotRect(), t.LocalToWorld(), q);
  q.ToPoints(out);
}

bool SpriteRenderer::WorldCorners(Vec3 out[4]) const {
  if (!sprite_) return false;
  CornersAt(*sprite_, *owner_->GetTransform(), out);
  return true;
}

bool SpriteRenderer::ContainsWorldPoint(Vec3 world) const {
  if (!sprite_) return false;
  // In local space the rectangle is upright however the object is turned. Points on the edges
  // count as inside, and z is ignored.
  Vec3 local = GetTransform()->InverseTransformPoint(world);
  Rect r = LocalRect();
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  Vec3 corners[4];
  if (!WorldCorners(corners)) return;
  // The flips leave the corners as they are and are handed on separately.
  ctx.DrawSprite(sprite_.get(), corners, color_, flipX, flipY);
}

void SpriteRenderer::Register() {
  TypeRegistry::Get()
      .ComponentType<SpriteRenderer, Renderer>("SpriteRenderer")
      .Property("sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite)
      .Property("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
