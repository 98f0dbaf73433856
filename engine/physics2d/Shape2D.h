#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// A collider's outline in world space (the xy plane): a circle, or closed paths that may be concave.
// Several paths combine by the even-odd rule, so a path inside another is a hole.
struct Shape2D {
  bool circle = false;
  Vec2 center;
  float radius = 0;
  std::vector<Vec2> points;         // every path's points, one path after another
  std::vector<uint32_t> pathEnds;   // one past each path's last point
  Vec2 min, max;                    // axis-aligned bounds
  bool box = false;                 // one path that is its bounds: a rectangle along the axes, not flat

  void SetCircle(Vec2 c, float r);
  void ClearPaths() {
    circle = false;
    box = false;
    points.clear();
    pathEnds.clear();
  }
  void EndPath() { pathEnds.push_back(static_cast<uint32_t>(points.size())); }
  // Bounds of the paths (circles set theirs in SetCircle), and whether they are a box.
  void UpdateBounds();
  bool Empty() const { return !circle && points.empty(); }
  bool BoundsOverlap(const Shape2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  bool BoundsContain(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

namespace Geometry2D {
bool Contains(const Shape2D& s, Vec2 p);
bool Overlap(const Shape2D& a, const Shape2D& b);
bool OverlapCircle(const Shape2D& s, Vec2 center, float radius);
// The first point where the segment from a to b meets the shape, as a fraction of the way (0 when
// a lies inside); false when it does not meet it.
bool Linecast(const Shape2D& s, Vec2 a, Vec2 b, float& fraction);
}  // namespace Geometry2D

}  // namespace engine
