/*
 * Turns a list of points into a ribbon of flat quads, at most one per segment, whose width and
 * colour blend from the start values to the end values. The setters change only positions_; Draw
 * rebuilds the triangles in scratch_ on each call, measuring the line first and then walking it
 * again to place the corners. The quads go out as one untextured triangle list.
 */
#include "engine/render/LineRenderer.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void LineRenderer::SetPositionCount(int n) { positions_.resize(static_cast<size_t>(std::max(0, n))); }

Vec3 LineRenderer::GetPosition(int i) const {
  if (i < 0 || i >= PositionCount()) return {};
  return positions_[static_cast<size_t>(i)];
}

void LineRenderer::SetPosition(int i, Vec3 p) {
  if (i < 0 || i >= PositionCount()) return;
  positions_[static_cast<size_t>(i)] = p;
}

void LineRenderer::Draw(RenderContext& ctx) {
  size_t n = positions_.size();
  if (n < 2) return;
  const Transform* t = GetTransform();
  // Total length, so width and colour follow the distance along the line.
  float total = 0;
  for (size_t i = 1; i < n; ++i) total += Vec3::Distance(positions_[i - 1], positions_[i]);
  scratch_.clear();
  float along = 0;
  for (size_t i = 1; i < n; ++i) {
    Vec3 a = useWorldSpace ? positions_[i - 1] : t->TransformPoint(positions_[i - 1]);
    Vec3 b = useWorldSpace ? positions_[i] : t->TransformPoint(positions_[i]);
    // Measured on the stored points, as total is, so a scaling transform does not upset the
    // fractions. Points at x 0, 1 and 4 give 0 to 0.25, then 0.25 to 1.
    float seg = Vec3::Distance(positions_[i - 1], positions_[i]);
    float ta = total > 0 ? along / total : 0, tb = total > 0 ? (along + seg) / total : 1;
    along += seg;
    Vec2 d = (b - a).xy();
    float len = d.Length();
    // A segment along z or between equal points has no xy direction to divide by; along has
    // already moved on, so later segments keep their place.
    if (len <= 1e-6f) continue;
    Vec3 side{-d.y / len, d.x / len, 0};
    float wa = Mathf::LerpUnclamped(startWidth, endWidth, ta) * 0.5f;
    float wb = Mathf::LerpUnclamped(startWidth, endWidth, tb) * 0.5f;
    Color ca = Color::LerpUnclamped(startColor, endColor, ta), cb = Color::LerpUnclamped(startColor, endColor, tb);
    DrawVertex q[4] = {{a - side * wa, {0, 0}, ca}, {a + side * wa, {0, 1}, ca}, {b + side * wb, {1, 1}, cb},
                       {b - side * wb, {1, 0}, cb}};
    scratch_.insert(scratch_.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
  }
  if (!scratch_.empty()) ctx.DrawTriangles(nullptr, scratch_.data(), scratch_.size());
}

void LineRenderer::Register() {
  TypeRegistry::Get()
      .ComponentType<LineRenderer, Renderer>("LineRenderer")
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Property("positions", &LineRenderer::Positions, &LineRenderer::SetPositions);
}

}  // namespace engine
