/*
 * Turns quads, triangles, sprites and labels into device triangles, gathered in batch_ and sent
 * together until the texture or the clip changes. Begin comes first; SetOverlay or SetCamera then
 * picks the view matrix and restarts the clip stack, and PushClip and PopClip nest inside that.
 * Draw calls map corners to screen pixels, bring the device clip up to date and append vertices.
 * The device cuts to the clip's bounding rectangle; under a slanted clip, triangles are first cut
 * against its polygon here. End sends what is left.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Camera.h"
#include "engine/render/Lanes.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kAxisTolerance = 0.01f;
constexpr int kMaxTiles = 4096;

// Positive when p is left of a->b, zero on the line. A zero-length edge gives 0 for any point, so
// ClipEdge keeps everything against it.
float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Adding 0.5 before the cast rounds to the nearest step: 0.5 gives 127.5, then 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

// Keeps the part of a polygon on the left of the edge a->b (inside of a counter-clockwise clipper).
template <class Attr>
void ClipEdge(const std::vector<Vec2>& pos, const std::vector<Attr>* attrIn, Vec2 a, Vec2 b, std::vector<Vec2>& outPos,
              std::vector<Attr>* attrOut) {
  // The outputs are cleared before the inputs are read, so they must be different vectors; callers
  // swap a pair between edges.
  outPos.clear();
  if (attrOut) attrOut->clear();
  size_t n = pos.size();
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    float di = Cross(a, b, pos[i]), dj = Cross(a, b, pos[j]);
    bool ini = di >= 0, inj = dj >= 0;
    if (ini) {
      outPos.push_back(pos[i]);
      if (attrOut) attrOut->push_back((*attrIn)[i]);
    }
    // The signs differ here, so di - dj cannot be zero. With di 3 and dj -1, t is 0.75 and the new
    // corner lies three quarters of the way to pos[j].
    if (ini != inj) {
      float t = di / (di - dj);
      outPos.push_back(pos[i] + (pos[j] - pos[i]) * t);
      if (attrOut) attrOut->push_back(Attr::Lerp((*attrIn)[i], (*attrIn)[j], t));
    }
  }
}

// Lets PushClip cut bare positions with the same template; ClipEdge reads attrIn only when attrOut
// is given.
struct NoAttr {
  static NoAttr Lerp(NoAttr, NoAttr, float) { return {}; }
};

// Travels with each position so that a corner made by a cut gets its uv and colour at the same
// fraction.
struct VertexAttr {
  Vec2 uv;
  Color color;
  static VertexAttr Lerp(const VertexAttr& a, const VertexAttr& b, float t) {
    return {Vec2::LerpUnclamped(a.uv, b.uv, t), Color::LerpUnclamped(a.color, b.color, t)};
  }
};

}  // namespace

void Painter::Begin(RenderDevice* device, int screenWidth, int screenHeight) {
  device_ = device;
  width_ = screenWidth;
  height_ = screenHeight;
  drawCalls_ = triangles_ = 0;
  // Must be zeroed before SetOverlay, whose Flush would otherwise send leftover vertices to the
  // new device.
  batchSize_ = 0;
  batchTexture_ = nullptr;
  SetOverlay();
}

void Painter::SetOverlay() {
  Flush();
  view_ = Mat4::Identity();
  ResetClip({0, 0, static_cast<float>(width_), static_cast<float>(height_)});
}

void Painter::SetCamera(const Camera& camera) {
  Flush();
  view_ = camera.WorldToScreenMatrix();
  ResetClip(camera.PixelRect());
}

// Replaces the bottom clip and drops the pushed ones. The corners run counter-clockwise with y up,
// the order ClipEdge needs.
void Painter::ResetClip(Rect r) {
  if (clips_.empty()) clips_.resize(1);
  ClipState& c = clips_[0];
  c.polygon.assign({{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}});
  c.axisAligned = true;
  c.rect = r;
  clipDepth_ = 1;
  clipDirty_ = true;
}


float Painter::ScreenLength(Vec3 a, Vec3 b) const { return Vec2::Distance(ToScreen(a), ToScreen(b)); }

void Painter::PushClip(const Vec3 corners[4]) {
  // Grown before the references below are taken, since a resize can move the elements.
  if (clips_.size() <= clipDepth_) clips_.resize(clipDepth_ + 1);
  ClipState& next = clips_[clipDepth_];
  const ClipState& cur = clips_[clipDepth_ - 1];
  clipA_.clear();
  for (int i = 0; i < 4; ++i) clipA_.push_back(ToScreen(corners[i]));
  // Twice the signed area, used only for its sign and for spotting a flat quad: the unit square
  // counter-clockwise sums to 2, clockwise to -2. Clockwise corners are reversed so that nested
  // clips can use this polygon's edges.
  float area = 0;
  for (size_t i = 0; i < 4; ++i) {
    Vec2 p = clipA_[i], q = clipA_[(i + 1) % 4];
    area += p.x * q.y - q.x * p.y;
  }
  if (area < 0) std::reverse(clipA_.begin(), clipA_.end());
  // A flat quad or an empty parent gives an empty clip, which still takes a stack level so that
  // the matching PopClip stays balanced.
  if (std::fabs(area) < 1e-6f || cur.polygon.size() < 3) {
    clipA_.clear();
  } else {
    // Cutting the new quad by each edge of the current clip leaves their overlap, so a nested clip
    // can only shrink the area.
    for (size_t i = 0; i < cur.polygon.size() && !clipA_.empty(); ++i) {
      ClipEdge<NoAttr>(clipA_, nullptr, cur.polygon[i], cur.polygon[(i + 1) % cur.polygon.size()], clipB_, nullptr);
      std::swap(clipA_, clipB_);
    }
  }
  next.polygon = clipA_;
  // Stays true while each corner is within kAxisTolerance pixels of a left or right bound and of a
  // lower or upper one. Emit then leaves the cutting to the device.
  next.axisAligned = true;
  next.rect = {};
  if (next.polygon.size() >= 3) {
    Vec2 mn = next.polygon[0], mx = next.polygon[0];
    for (Vec2 p : next.polygon) {
      mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
      mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    next.rect = Rect::MinMax(mn, mx);
    for (Vec2 p : next.polygon) {
      bool onX = std::fabs(p.x - mn.x) < kAxisTolerance || std::fabs(p.x - mx.x) < kAxisTolerance;
      bool onY = std::fabs(p.y - mn.y) < kAxisTolerance || std::fabs(p.y - mx.y) < kAxisTolerance;
      if (!onX || !onY) next.axisAligned = false;
    }
  } else {
    next.polygon.clear();
  }
  ++clipDepth_;
  clipDirty_ = true;
}

void Painter::PopClip() {
  // The bottom clip is never popped, so clipDepth_ - 1 stays a valid index.
  if (clipDepth_ <= 1) return;
  --clipDepth_;
  clipDirty_ = true;
}

bool Painter::ClipIsEmpty() const {
  const ClipState& c = clips_[clipDepth_ - 1];
  return c.polygon.size() < 3 || c.rect.width <= 0 || c.rect.height <= 0;
}

void Painter::ApplyClipNow() {
  // Waiting triangles belong to the previous clip and must be sent before the device gets the new
  // one.
  Flush();
  clipDirty_ = false;
  const ClipState& c = clips_[clipDepth_ - 1];
  openRectClip_ = !ClipIsEmpty() && c.axisAligned;
  if (!device_) return;
  // Edges are rounded rather than the size, so clips sharing an edge meet on the same pixel. The
  // device counts y from the top: y 100 to 300 on a screen 720 high becomes top 420, height 200.
  int x0 = static_cast<int>(std::lround(c.rect.x)), x1 = static_cast<int>(std::lround(c.rect.x + c.rect.width));
  int y0 = static_cast<int>(std::lround(c.rect.y)), y1 = static_cast<int>(std::lround(c.rect.y + c.rect.height));
  PixelRect r{x0, height_ - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  device_->SetClip(&r);
}

void Painter::SwitchTexture(const Texture* texture) {
  if (texture == batchTexture_) return;
  // Flush draws with batchTexture_, so it has to run before the new texture is stored.
  Flush();
  batchTexture_ = texture;
}

void Painter::Flush() {
  if (batchSize_ == 0) return;
  if (device_) device_->DrawGeometry(batchTexture_, batch_.data(), batchSize_);
  ++drawCalls_;
  triangles_ += static_cast<int>(batchSize_ / 3);
  // Only the count is reset; batch_ keeps its storage for the next batch.
  batchSize_ = 0;
}

// At least doubles, so long batches seldom reallocate. Growing can move the storage, so no pointer
// into batch_ may be kept across it.
void Painter::GrowBatch(size_t need) { batch_.resize(std::max(need, 2 * batch_.size())); }

// Screen pixels (lower-left origin) to the device's top-left origin, uv likewise.
void Painter::PushVertex(Vec2 p, Vec2 t, const Color& c) {
  *AddVertices(1) = {p.x, static_cast<float>(height_) - p.y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a),
                     t.x, 1.0f - t.y};
}

void Painter::Emit(const Texture* texture, const Vec2* screen, const Vec2* uv, const Color* color, size_t count) {
  ApplyClip();
  if (ClipIsEmpty()) return;
  SwitchTexture(texture);
  const ClipState& clip = clips_[clipDepth_ - 1];
  // Vertices left over after the last whole triangle are ignored: 7 draw two triangles.
  for (size_t i = 0; i + 2 < count; i += 3) {
    if (clip.axisAligned) {
      for (size_t k = 0; k < 3; ++k) PushVertex(screen[i + k], uv[i + k], color[i + k]);
      continue;
    }
    EmitClipped(screen + i, uv + i, color + i);
  }
}

void Painter::EmitClipped(const Vec2* screen, const Vec2* uv, const Color* color) {
  const ClipState& clip = clips_[clipDepth_ - 1];
  // Kept between calls to reuse their storage. Positions and attributes are swapped together after
  // each cut, so index v means the same corner in both.
  static thread_local std::vector<VertexAttr> attrA, attrB;
  polyPos_.assign(screen, screen + 3);
  attrA.clear();
  for (int k = 0; k < 3; ++k) attrA.push_back({uv[k], color[k]});
  for (size_t e = 0; e < clip.polygon.size() && polyPos_.size() >= 3; ++e) {
    ClipEdge<VertexAttr>(polyPos_, &attrA, clip.polygon[e], clip.polygon[(e + 1) % clip.polygon.size()], polyTmpPos_,
                         &attrB);
    std::swap(polyPos_, polyTmpPos_);
    std::swap(attrA, attrB);
  }
  if (polyPos_.size() < 3) return;
  // The cut triangle is convex, so a fan from corner 0 fills it: five corners give 0-1-2, 0-2-3
  // and 0-3-4.
  for (size_t k = 1; k + 1 < polyPos_.size(); ++k)
    for (size_t v : {size_t{0}, k, k + 1}) PushVertex(polyPos_[v], attrA[v].uv, attrA[v].color);
}

void Painter::DrawTriangles(const Texture* texture, const DrawVertex* vertices, size_t count) {
  if (!vertices || count < 3) return;
  scratchPoints_.resize(count);
  scratchUv_.resize(count);
  scratchColors_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    scratchPoints_[i] = ToScreen(vertices[i].position);
    scratchUv_[i] = vertices[i].uv;
    scratchColors_[i] = vertices[i].color;
  }
  Emit(texture, scratchPoints_.data(), scratchUv_.data(), scratchColors_.data(), count);
}

void Painter::DrawQuad(const Texture* texture, const Vec3 corners[4], Rect uv, Color color) {
  Vec2 s[4];
  for (int i = 0; i < 4; ++i) s[i] = ToScreen(corners[i]);
  float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  bool outside = u0 < 0 || u1 > 1 || v0 < 0 || v1 > 1;
  // A flipped rectangle has a negative width or height and is not tiled.
  if (texture && outside && texture->wrapMode == TextureWrap::Repeat && uv.width > 0 && uv.height > 0) {
    // Repeat: one quad per whole texture the uv rectangle covers.
    int iu0 = static_cast<int>(std::floor(u0)), iu1 = static_cast<int>(std::ceil(u1));
    int iv0 = static_cast<int>(std::floor(v0)), iv1 = static_cast<int>(std::ceil(v1));
    // 64 by 64 tiles still pass; above the limit the quad falls through to the clamped path, which
    // bounds the number of vertices.
    if (static_cast<long>(iu1 - iu0) * (iv1 - iv0) <= kMaxTiles) {
      Color cs[6] = {color, color, color, color, color, color};
      // Tiles are placed along the two sides leaving corner 0, u along ex and v along ey, so the
      // quad is taken to be a parallelogram.
      Vec2 o = s[0], ex = s[3] - s[0], ey = s[1] - s[0];
      for (int iv = iv0; iv < iv1; ++iv)
        for (int iu = iu0; iu < iu1; ++iu) {
          // The tile's share of the uv range. For u from -0.5 to 1.5 the first tile spans -0.5 to
          // 0, fills the first quarter of the quad and samples 0.5 to 1.
          float a0 = std::max(u0, static_cast<float>(iu)), a1 = std::min(u1, static_cast<float>(iu + 1));
          float b0 = std::max(v0, static_cast<float>(iv)), b1 = std::min(v1, static_cast<float>(iv + 1));
          if (a1 <= a0 || b1 <= b0) continue;
          float s0 = (a0 - u0) / uv.width, s1 = (a1 - u0) / uv.width;
          float t0 = (b0 - v0) / uv.height, t1 = (b1 - v0) / uv.height;
          Vec2 p[6] = {o + ex * s0 + ey * t0, o + ex * s0 + ey * t1, o + ex * s1 + ey * t1,
                       o + ex * s0 + ey * t0, o + ex * s1 + ey * t1, o + ex * s1 + ey * t0};
          float fu0 = a0 - iu, fu1 = a1 - iu, fv0 = b0 - iv, fv1 = b1 - iv;
          Vec2 t[6] = {{fu0, fv0}, {fu0, fv1}, {fu1, fv1}, {fu0, fv0}, {fu1, fv1}, {fu1, fv0}};
          Emit(texture, p, t, cs, 6);
        }
      return;
    }
  }
  if (outside) {
    // Only the uv is clamped, not the corners, so the remaining range stretches over the whole
    // quad.
    u0 = Mathf::Clamp01(u0), u1 = Mathf::Clamp01(u1), v0 = Mathf::Clamp01(v0), v1 = Mathf::Clamp01(v1);
  }
  ApplyClip();
  // openRectClip_ is set by ApplyClipNow, so it may be read only after ApplyClip. Slanted clips go
  // through Emit to be cut.
  if (!openRectClip_) {
    if (ClipIsEmpty()) return;
    Color cs[6] = {color, color, color, color, color, color};
    Vec2 p[6] = {s[0], s[1], s[2], s[0], s[2], s[3]};
    Vec2 t[6] = {{u0, v0}, {u0, v1}, {u1, v1}, {u0, v0}, {u1, v1}, {u1, v0}};
    Emit(texture, p, t, cs, 6);
    return;
  }
  // The common case, one colour inside a rectangular clip: the four corners made once and written
  // in place as two triangles.
  SwitchTexture(texture);
  uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  const float h = static_cast<float>(height_);
  // The same y and v flips as PushVertex; change them together.
  const DeviceVertex c0{s[0].x, h - s[0].y, r, g, b, a, u0, 1.0f - v0};
  const DeviceVertex c1{s[1].x, h - s[1].y, r, g, b, a, u0, 1.0f - v1};
  const DeviceVertex c2{s[2].x, h - s[2].y, r, g, b, a, u1, 1.0f - v1};
  const DeviceVertex c3{s[3].x, h - s[3].y, r, g, b, a, u1, 1.0f - v0};
  DeviceVertex* out = AddVertices(6);
  out[0] = c0;
  out[1] = c1;
  out[2] = c2;
  out[3] = c0;
  out[4] = c2;
  out[5] = c3;
}

void Painter::DrawQuad(const Texture* texture, const QuadCorners& q, Rect uv, Color color) {
  float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  bool outside = u0 < 0 || u1 > 1 || v0 < 0 || v1 > 1;
  // Skipped when outside, since the test below then never reads openRectClip_ and the other
  // overload applies the clip itself.
  if (!outside) ApplyClip();
  if (outside || !openRectClip_) {
    Vec3 corners[4];
    q.ToPoints(corners);
    DrawQuad(texture, corners, uv, color);
    return;
  }
  // As the common case above: ToScreen of each corner, in lanes.
  SwitchTexture(texture);
  // Lane i holds corner i, so q.x, q.y and q.z must each supply four floats.
  Lanes4 x, y, z;
  std::memcpy(&x, q.x, sizeof x);
  std::memcpy(&y, q.y, sizeof y);
  std::memcpy(&z, q.z, sizeof z);
  const auto& m = view_.m;
  const Lanes4 sx = m[0][0] * x + m[0][1] * y + m[0][2] * z + m[0][3];
  const Lanes4 sy = static_cast<float>(height_) - (m[1][0] * x + m[1][1] * y + m[1][2] * z + m[1][3]);
  // Runs of one colour skip the conversion. The comparison is bitwise, so equal values with
  // different bits, such as 0 and -0, merely convert again. byteColor_ and colorBytes_ must change
  // together.
  if (std::memcmp(&color, &byteColor_, sizeof color) != 0) {
    byteColor_ = color;
    colorBytes_[0] = ToByte(color.r), colorBytes_[1] = ToByte(color.g);
    colorBytes_[2] = ToByte(color.b), colorBytes_[3] = ToByte(color.a);
  }
  const uint8_t r = colorBytes_[0], g = colorBytes_[1], b = colorBytes_[2], a = colorBytes_[3];
  const float t0 = 1.0f - v0, t1 = 1.0f - v1;
  const DeviceVertex c0{sx[0], sy[0], r, g, b, a, u0, t0};
  const DeviceVertex c1{sx[1], sy[1], r, g, b, a, u0, t1};
  const DeviceVertex c2{sx[2], sy[2], r, g, b, a, u1, t1};
  const DeviceVertex c3{sx[3], sy[3], r, g, b, a, u1, t0};
  DeviceVertex* out = AddVertices(6);
  out[0] = c0;
  out[1] = c1;
  out[2] = c2;
  out[3] = c0;
  out[4] = c2;
  out[5] = c3;
}

void Painter::DrawSprite(const Sprite* sprite, const Vec3 corners[4], Color color, bool flipX, bool flipY) {
  if (!sprite || !sprite->GetTexture()) return;
  const Texture* tex = sprite->GetTexture().get();
  Rect uv = sprite->UvRect();
  // Starting at the far edge with a negative width mirrors the picture: x 0.25, width 0.5 becomes
  // x 0.75, width -0.5.
  if (flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
  DrawQuad(tex, corners, uv, color);
  if (sprite->IsPlaceholder()) DrawLabel(sprite->Name(), corners, Color{0.08f, 0.08f, 0.1f, color.a});
}

void Painter::DrawLabel(std::string_view text, const Vec3 corners[4], Color color) {
  if (text.empty()) return;
  // Labels are laid out in the corners' screen bounds, so they stay upright on a rotated quad.
  Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = ToScreen(corners[i]);
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  float w = mx.x - mn.x, h = mx.y - mn.y;
  if (w < 8 || h < 6) return;
  TextStyle style;
  // A box 100 pixels high gets size 28 and one of 200 is capped at 40; below about 18 the size
  // falls under 5 and nothing is drawn.
  style.fontSize = static_cast<int>(std::min(h * 0.28f, 40.0f));
  if (style.fontSize < 5) return;
  float measured = Fonts::Measure(text, style, 0).x;
  // Shrinks in proportion to fit 90% of the width: size 28 measuring 200 in a box 100 wide becomes
  // 12.
  if (measured > w * 0.9f) style.fontSize = static_cast<int>(style.fontSize * w * 0.9f / measured);
  if (style.fontSize < 5) return;
  style.alignment = TextAnchor::MiddleCenter;
  style.wrap = false;
  style.truncate = false;
  Fonts::Layout(text, style, Rect::MinMax(mn, mx), 1.0f, glyphs_);
  Color cs[6] = {color, color, color, color, color, color};
  for (const PlacedGlyph& g : glyphs_) {
    Rect q = g.rect, t = g.uv;
    Vec2 p[6] = {{q.x, q.y}, {q.x, q.y + q.height}, {q.x + q.width, q.y + q.height},
                 {q.x, q.y}, {q.x + q.width, q.y + q.height}, {q.x + q.width, q.y}};
    Vec2 uv[6] = {{t.x, t.y}, {t.x, t.y + t.height}, {t.x + t.width, t.y + t.height},
                  {t.x, t.y}, {t.x + t.width, t.y + t.height}, {t.x + t.width, t.y}};
    Emit(g.page, p, uv, cs, 6);
  }
}

void Painter::End() {
  // Sent while its clip is still set. The device clip is then removed, so clipDirty_ marks it to
  // be set again before further drawing.
  Flush();
  if (device_) device_->SetClip(nullptr);
  clipDirty_ = true;
}

}  // namespace engine
