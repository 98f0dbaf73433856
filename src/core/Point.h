#pragma once
#include <cstddef>

#include "engine/base/Math.h"

// An integer point; from reals, each coordinate is rounded to the nearest integer, halves to even.
struct Point {
  int x = 0;
  int y = 0;
  Point() = default;
  Point(int x_, int y_) : x(x_), y(y_) {}
  Point(float x_, float y_) : x(engine::Mathf::RoundToInt(x_)), y(engine::Mathf::RoundToInt(y_)) {}
  Point Copy() const { return {x, y}; }
  // Compares the two given points; the point it is called on plays no part.
  bool Equals(const Point& a, const Point& b) const { return a.x == b.x && a.y == b.y; }
  int GetHashCode() const { return x * 10000 + y; }
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct PointHash {
  size_t operator()(const Point& p) const { return static_cast<size_t>(p.GetHashCode()); }
};
