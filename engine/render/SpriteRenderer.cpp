#include "engine/render/SpriteRenderer.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {
Rect PivotRect(const Sprite& sprite) {
  Vec2 size = sprite.WorldSize();
  Vec2 p = sprite.Pivot();
  return {-p.x * size.x, -p.y * size.y, size.x, size.y};
}
}  // namespace

Rect SpriteRenderer::LocalRect() const { return PivotRect(*sprite_); }

void SpriteRenderer::CornersAt(const Sprite& sprite, const Transform& t, Vec3 out[4]) {
  Rect r = PivotRect(sprite);
  float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  const Mat4& m = t.LocalToWorld();
  out[0] = m.MultiplyPoint({x0, y0, 0});
  out[1] = m.MultiplyPoint({x0, y1, 0});
  out[2] = m.MultiplyPoint({x1, y1, 0});
  out[3] = m.MultiplyPoint({x1, y0, 0});
}

bool SpriteRenderer::WorldCorners(Vec3 out[4]) const {
  if (!sprite_) return false;
  CornersAt(*sprite_, *owner_->GetTransform(), out);
  return true;
}

bool SpriteRenderer::ContainsWorldPoint(Vec3 world) const {
  if (!sprite_) return false;
  Vec3 local = GetTransform()->InverseTransformPoint(world);
  Rect r = LocalRect();
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  Vec3 corners[4];
  if (!WorldCorners(corners)) return;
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
