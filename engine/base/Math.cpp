/*
 * Holds the vector, rotation, colour, matrix and scalar maths that is too long to sit inline.
 * Angles pass in and out in degrees and become radians only around the trigonometric calls.
 * Clamped interpolations limit t to [0, 1] and mostly hand over to an unclamped form. Degenerate
 * input such as a zero-length vector gets a fixed answer instead of a division by zero. No state
 * is kept between calls.
 */
#include "engine/base/Math.h"
#include <algorithm>

namespace engine {

float Vec2::Angle(Vec2 a, Vec2 b) {
  float d = std::sqrt(a.SqrLength() * b.SqrLength());
  if (d < 1e-15f) return 0;
  // Rounding can push the quotient slightly past 1, where acos would return NaN.
  float c = Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

float Vec2::SignedAngle(Vec2 a, Vec2 b) {
  float angle = Angle(a, b);
  // The sign of the cross product gives the turn: from (1, 0) to (0, 1) it is 1, so the angle is
  // +90, and the reverse gives -90.
  float cross = a.x * b.y - a.y * b.x;
  return cross < 0 ? -angle : angle;
}

Vec2 Vec2::Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

float Vec3::Angle(Vec3 a, Vec3 b) {
  float d = std::sqrt(a.SqrLength() * b.SqrLength());
  if (d < 1e-15f) return 0;
  float c = Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

Vec3 Vec3::Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float len = d.Length();
  // Returning the target itself ends the movement without overshoot, and the zero test keeps a
  // negative maxDelta from dividing by zero.
  if (len <= maxDelta || len == 0) return target;
  return current + d / len * maxDelta;
}

Quat Quat::Euler(float ex, float ey, float ez) {
  float hx = ex * kDeg2Rad * 0.5f, hy = ey * kDeg2Rad * 0.5f, hz = ez * kDeg2Rad * 0.5f;
  Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quat qy{0, std::sin(hy), 0, std::cos(hy)};
  Quat qz{0, 0, std::sin(hz), std::cos(hz)};
  // The rightmost factor acts first on a vector. EulerAngles undoes exactly this order, so the two
  // must change together.
  return qy * qx * qz;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.Normalized();
  if (n.SqrLength() == 0) return Identity();
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::FromTo(Vec3 a, Vec3 b) {
  Vec3 na = a.Normalized(), nb = b.Normalized();
  float d = Vec3::Dot(na, nb);
  if (d > 0.999999f) return Identity();
  if (d < -0.999999f) {
    // Opposite directions make both the cross product and 1 + d vanish, so an axis perpendicular
    // to a is picked for the half turn. Right serves unless a lies along x, and then Up does.
    Vec3 axis = Vec3::Cross(Vec3::Right(), na);
    if (axis.SqrLength() < 1e-6f) axis = Vec3::Cross(Vec3::Up(), na);
    return AngleAxis(180, axis);
  }
  Vec3 c = Vec3::Cross(na, nb);
  // The cross product and 1 + d form the half-angle quaternion up to scale: x to y gives (0, 0, 1,
  // 1), which normalises to 90 degrees about z.
  return Quat{c.x, c.y, c.z, 1 + d}.Normalized();
}

float Quat::Angle(Quat a, Quat b) {
  float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat Quat::Normalized() const {
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  if (l < 1e-12f) return Identity();
  return {x / l, y / l, z / l, w / l};
}

Quat Quat::LerpUnclamped(Quat a, Quat b, float t) {
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}

Quat Quat::Lerp(Quat a, Quat b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations make sin(th) almost 0, so the division below would lose its precision.
  // This also keeps a dot product just above 1 away from acos.
  if (d > 0.9995f) return LerpUnclamped(a, b, t);
  float th = std::acos(d);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

namespace {
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  // Values a rounding step below 360 read as 0.
  if (r > 359.9999f) r = 0;
  return r;
}
}  // namespace

Vec3 Quat::EulerAngles() const {
  Quat q = Normalized();
  // Rotation matrix entries needed for the z, x, y order.
  float r02 = 2 * (q.x * q.z + q.w * q.y);
  float r10 = 2 * (q.x * q.y + q.w * q.z);
  float r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float r12 = 2 * (q.y * q.z - q.w * q.x);
  float r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  float r20 = 2 * (q.x * q.z - q.w * q.y);
  // In Euler's order r12 is minus the sine of x, so x lies between -90 and 90 before wrapping:
  // Euler(120, 0, 0) reads back as (60, 180, 180).
  float sx = Mathf::Clamp(-r12, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    ez = std::atan2(r10, r11);
    ey = std::atan2(r02, r22);
  } else {
    // With x close to 90 or -90 degrees, y and z turn about the same axis and only their
    // combination is known, so z is set to 0 and y takes it all.
    ez = 0;
    ey = std::atan2(-r20, r00);
  }
  return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color32 Color32::From(Color c) {
  auto to8 = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
  return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

// The columns are the rotated axes times their scale, so scale acts first, then rotation, then
// translation. The quaternion is used as given and must have unit length.
Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
  Quat q = r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Mat4 out;
  out.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
  out.m[0][1] = (2 * (xy - wz)) * s.y;
  out.m[0][2] = (2 * (xz + wy)) * s.z;
  out.m[0][3] = t.x;
  out.m[1][0] = (2 * (xy + wz)) * s.x;
  out.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
  out.m[1][2] = (2 * (yz - wx)) * s.z;
  out.m[1][3] = t.y;
  out.m[2][0] = (2 * (xz - wy)) * s.x;
  out.m[2][1] = (2 * (yz + wx)) * s.y;
  out.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
  out.m[2][3] = t.z;
  return out;
}

float Mat4::PlanarScale() const {
  float sx = std::sqrt(m[0][0] * m[0][0] + m[1][0] * m[1][0]);
  float sy = std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1]);
  return std::max(sx, sy);
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += m[i][k] * o.m[k][j];
      r.m[i][j] = v;
    }
  return r;
}

namespace Mathf {

float Repeat(float t, float length) {
  if (length <= 0) return 0;
  // Unlike fmod, floor copes with negative t: Repeat(-1, 5) is -1 + 5 = 4. The clamp removes
  // rounding spill at either end.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  if (length <= 0) return 0;
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

int RoundToInt(float v) { return static_cast<int>(std::nearbyintf(v)); }
float Round(float v) { return std::nearbyintf(v); }

bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  // From 10 to 350 the repeat gives 340, which becomes -20.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// The result is not wrapped: from 350 to 10 at t = 0.5 it is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

}  // namespace Mathf

bool ApproxEqual(Vec2 a, Vec2 b, float tol) { return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol; }
bool ApproxEqual(Vec3 a, Vec3 b, float tol) {
  return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}
bool ApproxEqual(Color a, Color b, float tol) {
  return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
         std::fabs(a.a - b.a) <= tol;
}

}  // namespace engine
