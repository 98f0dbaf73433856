#include "engine/render/SpriteRenderer.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

bool SpriteRenderer::WorldCorners(Vec3 out[4]) const {
  if (!sprite_) return false;
  Vec2 size = sprite_->WorldSize();
  Vec2 p = sprite_->Pivot();
  float x0 = -p.x * size.x, y0 = -p.y * size.y, x1 = x0 + size.x, y1 = y0 + size.y;
  const Transform* t = GetTransform();
  out[0] = t->TransformPoint({x0, y0, 0});
  out[1] = t->TransformPoint({x0, y1, 0});
  out[2] = t->TransformPoint({x1, y1, 0});
  out[3] = t->TransformPoint({x1, y0, 0});
  return true;
}

bool SpriteRenderer::ContainsWorldPoint(Vec3 world) const {
  if (!sprite_) return false;
  Vec3 local = GetTransform()->InverseTransformPoint(world);
  Vec2 size = sprite_->WorldSize();
  Vec2 p = sprite_->Pivot();
  float x0 = -p.x * size.x, y0 = -p.y * size.y;
  return local.x >= x0 && local.x <= x0 + size.x && local.y >= y0 && local.y <= y0 + size.y;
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
