#pragma once
// Arrow gestures seen and followed as a child does: where each arrow picture points, and a finger
// that goes on to the segment the arrow under it points at.
#include <cmath>
#include <vector>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/object/SceneObject.h"

namespace play {

// The way an arrow segment points, in world space: the arrow picture (the segment's first child, or
// the segment itself) is drawn pointing down its rectangle.
inline Vec2 ArrowWay(const engine::SceneObject* segment) {
  const engine::SceneObject* picture = segment->Children().empty() ? segment : segment->Children().front().get();
  const engine::UIRect* rect = picture->GetTransform()->AsRect();
  if (!rect) return {};
  const auto c = rect->WorldCorners();  // bottom-left, top-left, top-right, bottom-right
  const Vec3 way = (c[0] + c[3]) - (c[1] + c[2]);
  const float length = std::sqrt(way.x * way.x + way.y * way.y);
  return length > 0 ? Vec2(way.x / length, way.y / length) : Vec2();
}

// The nearest other segment that lies the way the arrow of `from` points (within 35 degrees), or none.
inline engine::SceneObject* Pointed(const std::vector<engine::SceneObject*>& segments, const engine::SceneObject* from) {
  const Vec2 way = ArrowWay(from);
  const Vec3 at = from->GetTransform()->Position();
  engine::SceneObject* best = nullptr;
  float nearest = 0;
  for (engine::SceneObject* s : segments) {
    if (s == from) continue;
    const Vec3 d = s->GetTransform()->Position() - at;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0 || (d.x * way.x + d.y * way.y) / length < std::cos(35 * 3.14159265f / 180)) continue;
    if (!best || length < nearest) {
      best = s;
      nearest = length;
    }
  }
  return best;
}

// With the finger down on `first`, slides it on from segment to segment the way each arrow points,
// at most `most` times; returns the segments passed over, `first` included.
inline std::vector<engine::SceneObject*> FollowArrows(engine::PlayHarness& h,
                                                      const std::vector<engine::SceneObject*>& segments,
                                                      engine::SceneObject* first, int most) {
  std::vector<engine::SceneObject*> passed{first};
  for (engine::SceneObject* at = first; most-- > 0;) {
    at = Pointed(segments, at);
    if (!at) break;
    Vec2 p;
    engine::PlayDriver::ScreenPointOf(at, p);
    h.DragTo(p, 4);
    passed.push_back(at);
  }
  return passed;
}

inline std::vector<engine::SceneObject*> ChildrenOf(engine::SceneObject* parent) {
  std::vector<engine::SceneObject*> out;
  for (const auto& c : parent->Children()) out.push_back(c.get());
  return out;
}

}  // namespace play
