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
  // MultiplyPoint of the four corners at z = 0, with the products the corners share worked out once
  // (the same sums in the same order, so the same results).
  float px[3][2], py[3][2], pz[3], tr[3];
  for (int row = 0; row < 3; ++row) {
    px[row][0] = m.m[row][0] * x0;
    px[row][1] = m.m[row][0] * x1;
    py[row][0] = m.m[row][1] * y0;
    py[row][1] = m.m[row][1] * y1;
    pz[row] = m.m[row][2] * 0.0f;
    tr[row] = m.m[row][3];
  }
  auto corner = [&](int i, int j) {
    return Vec3{px[0][i] + py[0][j] + pz[0] + tr[0], px[1][i] + py[1][j] + pz[1] + tr[1],
                px[2][i] + py[2][j] + pz[2] + tr[2]};
  };
  out[0] = corner(0, 0);
  out[1] = corner(0, 1);
  out[2] = corner(1, 1);
  out[3] = corner(1, 0);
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
