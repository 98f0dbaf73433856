/*
 * Draws a sprite or a plain colour in its rectangle, whole or partly filled, and answers hit tests
 * and natural-size queries for it. DrawRect gives the area the picture covers after any aspect
 * fitting; DrawUI builds its shapes there and HitTest samples the sprite's alpha there, so a
 * change to it moves both together. Filled images are cut out as triangles in local space and then
 * taken to world space.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RectUtility.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

float ReferencePixelsPerUnit(const SceneObject* o) {
  Canvas* c = Canvas::Of(o);
  if (!c) return 100;
  // Read from the root's scaler, so graphics under nested canvases use the same value as the rest
  // of the tree.
  const Canvas* root = c->RootCanvas();
  if (auto* s = root->GetObject()->GetComponent<CanvasScaler>()) return s->referencePixelsPerUnit;
  return 100;
}

// The point where a ray from the centre at the given angle leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float degrees) {
  Vec2 c = r.Center();
  float rad = degrees * kDeg2Rad;
  Vec2 d{std::cos(rad), std::sin(rad)};
  float hw = r.width * 0.5f, hh = r.height * 0.5f;
  float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
  float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
  // The nearer side decides, and an axis the ray does not move along counts as endlessly far. In a
  // 200x100 rectangle 45 degrees gives tx 141 and ty 71, so the ray leaves through the top at (50,
  // 50) from the centre.
  float t = std::min(tx, ty);
  return c + d * t;
}

}  // namespace

void Image::SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

Rect Image::DrawRect() const {
  UIRect* r = GetRect();
  if (!r) return {};
  Rect area = r->GetRect();
  if (!preserveAspect || !sprite_ || sprite_->TextureRect().height <= 0 || area.height <= 0) return area;
  float spriteAspect = sprite_->TextureRect().width / sprite_->TextureRect().height;
  float rectAspect = area.width / area.height;
  Vec2 pivot = r->Pivot();
  // A 200x100 sprite in a 100x100 area has aspect 2 against 1, so the height becomes 50; a centred
  // pivot shares out the spare 50 and y moves up by 25.
  if (spriteAspect > rectAspect) {
    float h = area.width / spriteAspect;
    area.y += (area.height - h) * pivot.y;
    area.height = h;
  } else {
    float w = area.height * spriteAspect;
    area.x += (area.width - w) * pivot.x;
    area.width = w;
  }
  return area;
}

bool Image::HitTest(Vec2 screen, const Camera* camera) const {
  UIRect* r = GetRect();
  if (!r) return false;
  Vec2 local;
  if (!RectUtility::ScreenPointToLocalPointInRectangle(r, screen, camera, local)) return false;
  Rect area = r->GetRect();
  if (local.x < area.x || local.x > area.x + area.width || local.y < area.y || local.y > area.y + area.height)
    return false;
  // At zero or below, the whole rectangle takes hits, including margins left by preserveAspect and
  // the unfilled part of the image. Above 1 no pixel can reach the threshold.
  if (alphaHitTestMinimumThreshold <= 0) return true;
  if (alphaHitTestMinimumThreshold > 1) return false;
  if (!sprite_ || !sprite_->GetTexture()) return true;
  Rect d = DrawRect();
  if (d.width <= 0 || d.height <= 0) return false;
  float u = (local.x - d.x) / d.width, v = (local.y - d.y) / d.height;
  if (u < 0 || u > 1 || v < 0 || v > 1) return false;
  Rect tr = sprite_->TextureRect();
  int px = static_cast<int>(std::floor(tr.x + u * tr.width));
  int py = static_cast<int>(std::floor(tr.y + v * tr.height));
  // At u = 1 the floor lands one pixel past the sprite: x 0 and width 64 give 64, which is clamped
  // to 63 so that a neighbour in the texture is not read.
  px = std::clamp(px, static_cast<int>(tr.x), std::max(static_cast<int>(tr.x), static_cast<int>(tr.x + tr.width) - 1));
  py = std::clamp(py, static_cast<int>(tr.y), std::max(static_cast<int>(tr.y), static_cast<int>(tr.y + tr.height) - 1));
  float alpha = sprite_->GetTexture()->GetPixel32(px, py).a / 255.0f;
  return alpha >= alphaHitTestMinimumThreshold;
}

void Image::DrawUI(RenderContext& ctx, Color color) {
  UIRect* rect = GetRect();
  if (!rect) return;
  Rect d = DrawRect();
  const Texture* tex = sprite_ ? sprite_->GetTexture().get() : nullptr;
  Rect uv = sprite_ ? sprite_->UvRect() : Rect{0, 0, 1, 1};
  auto world = [&](Vec2 p) { return rect->TransformPoint({p.x, p.y, 0}); };
  // Texture coordinates follow the position within the full picture, so a partial fill crops it
  // instead of squeezing it.
  auto uvOf = [&](Vec2 p) {
    float u = d.width != 0 ? (p.x - d.x) / d.width : 0, v = d.height != 0 ? (p.y - d.y) / d.height : 0;
    return Vec2{uv.x + u * uv.width, uv.y + v * uv.height};
  };
  // A complete fill takes the same path as Simple and skips the triangles.
  if (type == ImageType::Simple || fillAmount_ >= 1) {
    Vec3 c[4] = {world({d.x, d.y}), world({d.x, d.y + d.height}), world({d.x + d.width, d.y + d.height}),
                 world({d.x + d.width, d.y})};
    if (sprite_)
      ctx.DrawSprite(sprite_.get(), c, color, false, false);
    else
      ctx.DrawQuad(nullptr, c, uv, color);
    return;
  }
  if (fillAmount_ <= 0) return;
  // A quad uses 6 vertices and the fan at most 5 triangles, 15 vertices, so the buffer has room to
  // spare.
  DrawVertex v[64];
  size_t n = 0;
  auto tri = [&](Vec2 a, Vec2 b, Vec2 c) {
    if (n + 3 > std::size(v)) return;
    v[n++] = {world(a), uvOf(a), color};
    v[n++] = {world(b), uvOf(b), color};
    v[n++] = {world(c), uvOf(c), color};
  };
  auto quad = [&](Rect q) {
    Vec2 bl{q.x, q.y}, tl{q.x, q.y + q.height}, tr{q.x + q.width, q.y + q.height}, br{q.x + q.width, q.y};
    tri(bl, tl, tr);
    tri(bl, tr, br);
  };
  float a = fillAmount_;
  if (fillMethod == FillMethod::Horizontal) {
    float w = d.width * a;
    quad({fillOrigin == 1 ? d.x + d.width - w : d.x, d.y, w, d.height});
  } else if (fillMethod == FillMethod::Vertical) {
    float h = d.height * a;
    quad({d.x, fillOrigin == 1 ? d.y + d.height - h : d.y, d.width, h});
  } else {
    // A fan from the centre: from the origin's edge, sweeping fillAmount of a full turn.
    static const float kStart[4] = {-90, 0, 90, 180};
    // Origins 0 to 3 start at the bottom, right, top and left; other values are clamped to these.
    float start = kStart[std::clamp(fillOrigin, 0, 3)];
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = 360.0f * a;
    Vec2 c = d.Center();
    float cornerAngles[4];
    Vec2 corners[4] = {{d.x + d.width, d.y + d.height}, {d.x, d.y + d.height}, {d.x, d.y}, {d.x + d.width, d.y}};
    for (int i = 0; i < 4; ++i) cornerAngles[i] = std::atan2(corners[i].y - c.y, corners[i].x - c.x) * kRad2Deg;
    // Corners in sweep order, by their angular distance from the start.
    float dist[4];
    int idx[4] = {0, 1, 2, 3};
    // Clockwise from the bottom of a square, the corners lie 45 (bottom left), 135 (top left), 225
    // and 315 degrees along. Half a fill sweeps 180, so it passes the first two and ends at the
    // top: three triangles.
    for (int i = 0; i < 4; ++i) dist[i] = Mathf::Repeat((cornerAngles[i] - start) * dir, 360.0f);
    std::sort(idx, idx + 4, [&](int x, int y) { return dist[x] < dist[y]; });
    Vec2 prev = EdgePoint(d, start);
    for (int k = 0; k < 4; ++k) {
      int i = idx[k];
      // A corner at the very start would add an empty triangle, and those at or past the end of
      // the sweep lie outside the fill.
      if (dist[i] <= 0 || dist[i] >= sweep) continue;
      tri(c, prev, corners[i]);
      prev = corners[i];
    }
    tri(c, prev, EdgePoint(d, start + dir * sweep));
  }
  ctx.DrawTriangles(tex, v, n);
}

float Image::PreferredWidth() const {
  // An image without a sprite asks for no room, unlike the base class, whose -1 means no
  // preference.
  if (!sprite_) return 0;
  // A sprite 200 pixels wide at 50 pixels per unit, with a reference of 100, is 400 canvas units
  // wide.
  return sprite_->TextureRect().width * ReferencePixelsPerUnit(owner_) / sprite_->PixelsPerUnit();
}

float Image::PreferredHeight() const {
  if (!sprite_) return 0;
  return sprite_->TextureRect().height * ReferencePixelsPerUnit(owner_) / sprite_->PixelsPerUnit();
}

void Image::SetNativeSize() {
  UIRect* r = GetRect();
  if (!r || !sprite_) return;
  // With both anchors at one point the size delta is the whole size; stretched anchors would add
  // the parent's span to it.
  r->SetAnchorMax(r->AnchorMin());
  r->SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

// fillAmount is bound through its setter, so values from that route are clamped to 0..1 as well.
void Image::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<ImageType>("ImageType", {{"Simple", 0}, {"Filled", 1}});
  r.EnumType<FillMethod>("FillMethod", {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}});
  r.ComponentType<Image, Graphic>("Image")
      .Property("sprite", &Image::GetSprite, &Image::SetSprite)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
      .Method("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace engine
