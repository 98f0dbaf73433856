#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A polyline of two or more points with a width tapering from start to end.
class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int n);
  Vec3 GetPosition(int i) const;
  void SetPosition(int i, Vec3 p);
  void SetPositions(const std::vector<Vec3>& points) { positions_ = points; }
  const std::vector<Vec3>& Positions() const { return positions_; }

  void Draw(RenderContext& ctx) override;
  static void Register();

 private:
  std::vector<Vec3> positions_;
  std::vector<DrawVertex> scratch_;
};

}  // namespace engine
