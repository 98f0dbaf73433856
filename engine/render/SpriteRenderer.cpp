#include "engine/render/SpriteRenderer.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Rect SpriteRenderer::LocalRect() const { return sprite_->PivotRect(); }

void SpriteRenderer::CornersAt(const Sprite& sprite, const Transform& t, Vec3 out[4]) {
  Rect r = sprite.PivotRect();
  float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  const Mat4& m = t.LocalToWorld();
  // MultiplyPoint of the four corners at z = 0, with the products the corners share worked out once
  // (the same sums in the same order, so the same results).
  const auto& a = m.m;
  float ax0 = a[0][0] * x0, ax1 = a[0][0] * x1, ay0 = a[0][1] * y0, ay1 = a[0][1] * y1, az = a[0][2] * 0.0f;
  float bx0 = a[1][0] * x0, bx1 = a[1][0] * x1, by0 = a[1][1] * y0, by1 = a[1][1] * y1, bz = a[1][2] * 0.0f;
  float cx0 = a[2][0] * x0, cx1 = a[2][0] * x1, cy0 = a[2][1] * y0, cy1 = a[2][1] * y1, cz = a[2][2] * 0.0f;
  out[0] = {ax0 + ay0 + az + a[0][3], bx0 + by0 + bz + a[1][3], cx0 + cy0 + cz + a[2][3]};
  out[1] = {ax0 + ay1 + az + a[0][3], bx0 + by1 + bz + a[1][3], cx0 + cy1 + cz + a[2][3]};
  out[2] = {ax1 + ay1 + az + a[0][3], bx1 + by1 + bz + a[1][3], cx1 + cy1 + cz + a[2][3]};
  out[3] = {ax1 + ay0 + az + a[0][3], bx1 + by0 + bz + a[1][3], cx1 + cy0 + cz + a[2][3]};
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
