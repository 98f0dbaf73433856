/*
 * Answers overlap, containment and segment tests for shapes that are either one circle or a set of
 * closed paths. All paths share one points array, and pathEnds marks where each stops. Bounds have
 * to be current before a test, because the public functions reject by them before walking edges,
 * and the box flag set by UpdateBounds lets Overlap settle two rectangles by bounds alone.
 */
#include "engine/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Shape2D::SetCircle(Vec2 c, float r) {
  circle = true;
  box = false;
  points.clear();
  pathEnds.clear();
  center = c;
  radius = std::max(0.0f, r);
  min = {c.x - radius, c.y - radius};
  max = {c.x + radius, c.y + radius};
}

void Shape2D::UpdateBounds() {
  box = false;
  // With no points the bounds shrink to the origin, which is a real place, so Overlap and Linecast
  // ask Empty() before using them.
  if (points.empty()) {
    min = max = Vec2{};
    return;
  }
  min = max = points[0];
  for (const Vec2& p : points) {
    min.x = std::min(min.x, p.x);
    min.y = std::min(min.y, p.y);
    max.x = std::max(max.x, p.x);
    max.y = std::max(max.y, p.y);
  }
  // Four corners of the bounds joined by edges along the axes, up or down and across in turn: the
  // four corners, and the path is the bounds.
  if (pathEnds.size() != 1 || points.size() != 4 || !(min.x < max.x && min.y < max.y) ||
      !std::isfinite(max.x - min.x) || !std::isfinite(max.y - min.y))
    return;
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 p = points[i], q = points[(i + 1) % 4], r = points[(i + 2) % 4];
    if ((p.x != min.x && p.x != max.x) || (p.y != min.y && p.y != max.y)) return;
    // Each edge must run along exactly one axis and the next along the other, which also rejects
    // repeated corners. (0,0), (1,1), (0,1), (1,0) fails at once: its first edge shares neither x
    // nor y.
    const bool upright = p.x == q.x;
    if (upright == (p.y == q.y) || upright == (q.x == r.x)) return;
  }
  box = true;
}

namespace Geometry2D {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Calls fn(p, q) for every edge of every path; stops when fn answers true.
template <class F>
bool AnyEdge(const Shape2D& s, F&& fn) {
  uint32_t start = 0;
  for (uint32_t end : s.pathEnds) {
    for (uint32_t i = start; i < end; ++i) {
      // The last point joins back to its own path's start: with path ends 4 and 7, point 6 pairs
      // with 4.
      uint32_t j = i + 1 < end ? i + 1 : start;
      if (fn(s.points[i], s.points[j])) return true;
    }
    start = end;
  }
  return false;
}

// Checks only the box around p and q, so r must already be known to lie on their line.
bool OnSegment(Vec2 p, Vec2 q, Vec2 r) {
  return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
         r.y <= std::max(p.y, q.y);
}

bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = Cross(d - c, a - c), d2 = Cross(d - c, b - c);
  float d3 = Cross(b - a, c - a), d4 = Cross(b - a, d - a);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  if (d1 == 0 && OnSegment(c, d, a)) return true;
  if (d2 == 0 && OnSegment(c, d, b)) return true;
  if (d3 == 0 && OnSegment(a, b, c)) return true;
  if (d4 == 0 && OnSegment(a, b, d)) return true;
  return false;
}

float SqrDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len = ab.SqrLength();
  float t = len > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len, 0.0f, 1.0f) : 0.0f;
  return (a + ab * t - p).SqrLength();
}

// Casts a ray towards +x and flips at each edge crossed, so a path within another cuts a hole. The
// one-sided y comparison keeps a vertex shared by two edges from counting twice, and it skips
// level edges before the division.
bool PathsContain(const Shape2D& s, Vec2 p) {
  bool inside = false;
  AnyEdge(s, [&](Vec2 a, Vec2 b) {
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    return false;
  });
  return inside;
}

bool PathsOverlapCircle(const Shape2D& s, Vec2 c, float r) {
  if (PathsContain(s, c)) return true;
  float r2 = r * r;
  return AnyEdge(s, [&](Vec2 a, Vec2 b) { return SqrDistanceToSegment(c, a, b) <= r2; });
}

// Some point of each path of a lies inside b, or the outlines cross.
bool PathsOverlap(const Shape2D& a, const Shape2D& b) {
  bool crossing = AnyEdge(a, [&](Vec2 p, Vec2 q) {
    if (std::max(p.x, q.x) < b.min.x || std::min(p.x, q.x) > b.max.x || std::max(p.y, q.y) < b.min.y ||
        std::min(p.y, q.y) > b.max.y)
      return false;
    return AnyEdge(b, [&](Vec2 r, Vec2 t) { return SegmentsIntersect(p, q, r, t); });
  });
  if (crossing) return true;
  // With no crossing, a path lies wholly inside or outside the other shape, so its first point
  // decides. Both directions are tried because either shape may enclose the other.
  uint32_t start = 0;
  for (uint32_t end : a.pathEnds) {
    if (end > start && PathsContain(b, a.points[start])) return true;
    start = end;
  }
  start = 0;
  for (uint32_t end : b.pathEnds) {
    if (end > start && PathsContain(a, b.points[start])) return true;
    start = end;
  }
  return false;
}

}  // namespace

bool Contains(const Shape2D& s, Vec2 p) {
  if (!s.BoundsContain(p)) return false;
  if (s.circle) return (p - s.center).SqrLength() <= s.radius * s.radius;
  return PathsContain(s, p);
}

bool OverlapCircle(const Shape2D& s, Vec2 c, float r) {
  if (c.x + r < s.min.x || c.x - r > s.max.x || c.y + r < s.min.y || c.y - r > s.max.y) return false;
  if (s.circle) {
    float rr = s.radius + r;
    return (c - s.center).SqrLength() <= rr * rr;
  }
  return PathsOverlapCircle(s, c, r);
}

bool Overlap(const Shape2D& a, const Shape2D& b) {
  if (a.Empty() || b.Empty() || !a.BoundsOverlap(b)) return false;
  if (a.box && b.box) return true;
  if (a.circle) return OverlapCircle(b, a.center, a.radius);
  if (b.circle) return PathsOverlapCircle(a, b.center, b.radius);
  return PathsOverlap(a, b);
}

bool Linecast(const Shape2D& s, Vec2 a, Vec2 b, float& fraction) {
  if (s.Empty()) return false;
  if (std::max(a.x, b.x) < s.min.x || std::min(a.x, b.x) > s.max.x || std::max(a.y, b.y) < s.min.y ||
      std::min(a.y, b.y) > s.max.y)
    return false;
  if (Contains(s, a)) {
    fraction = 0;
    return true;
  }
  Vec2 d = b - a;
  if (s.circle) {
    Vec2 f = a - s.center;
    // Solves for where the line meets the circle; the start is outside, so the smaller root is the
    // entry. From (-3,0) to (1,0) with radius 1 at the origin: 16, -24, 8, disc 64, t = 0.5.
    float qa = d.SqrLength(), qb = 2 * Vec2::Dot(f, d), qc = f.SqrLength() - s.radius * s.radius;
    float disc = qb * qb - 4 * qa * qc;
    if (qa <= 0 || disc < 0) return false;
    float t = (-qb - std::sqrt(disc)) / (2 * qa);
    if (t < 0 || t > 1) return false;
    fraction = t;
    return true;
  }
  float best = std::numeric_limits<float>::infinity();
  AnyEdge(s, [&](Vec2 p, Vec2 q) {
    Vec2 e = q - p;
    float den = Cross(d, e);
    if (den == 0) {
      if (Cross(p - a, d) == 0 && d.SqrLength() > 0) {  // along the edge: its nearer end
        for (Vec2 end : {p, q}) {
          float t = Vec2::Dot(end - a, d) / d.SqrLength();
          if (t >= 0 && t <= 1) best = std::min(best, t);
        }
      }
      return false;
    }
    // t runs along the line and u along the edge; both must lie within 0 to 1. Every edge is
    // visited, since the nearest hit may come last.
    float t = Cross(p - a, e) / den;
    float u = Cross(p - a, d) / den;
    if (t >= 0 && t <= 1 && u >= 0 && u <= 1) best = std::min(best, t);
    return false;
  });
  if (!std::isfinite(best)) return false;
  fraction = best;
  return true;
}

}  // namespace Geometry2D
}  // namespace engine
