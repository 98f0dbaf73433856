/*
 * Draws quads through a Painter into a device that only records, then checks the clips and
 * triangles that arrive. Painter coordinates have y going up and device vertices have y going
 * down, on a target of 200 by 100. Each test calls Begin, draws, and reads the recorded calls
 * after End.
 */
#include <gtest/gtest.h>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// Records what the painter hands the device.
class RecordingDevice : public RenderDevice {
 public:
  struct Call {
    const Texture* texture;
    std::vector<DeviceVertex> vertices;
    PixelRect clip;
  };
  std::vector<Call> calls;
  PixelRect clip{0, 0, 100000, 100000};
  void BeginFrame(int, int) override {}
  void Clear(Color, const PixelRect*) override {}
  // A null clip is recorded as a huge rectangle, so it can be told from a clip set to the whole
  // target.
  void SetClip(const PixelRect* c) override { clip = c ? *c : PixelRect{0, 0, 100000, 100000}; }
  void DrawGeometry(const Texture* t, const DeviceVertex* v, size_t n) override {
    calls.push_back({t, std::vector<DeviceVertex>(v, v + n), clip});
  }
  void EndFrame() override {}
  bool ReadPixels(Texture&) override { return false; }
  int Width() const override { return 200; }
  int Height() const override { return 100; }
};

// Corners run bottom left, top left, top right, bottom right, with y up.
void Square(Vec3 out[4], float x0, float y0, float x1, float y1) {
  out[0] = {x0, y0, 0}, out[1] = {x0, y1, 0}, out[2] = {x1, y1, 0}, out[3] = {x1, y0, 0};
}

}  // namespace

TEST(Painter, AnUprightMaskBecomesTheDeviceClipInTopDownPixels) {
  RecordingDevice d;
  Painter p;
  p.Begin(&d, 200, 100);
  Vec3 mask[4], quad[4];
  Square(mask, 10, 20, 60, 70);
  Square(quad, 0, 0, 200, 100);
  p.PushClip(mask);
  p.DrawQuad(nullptr, quad, {0, 0, 1, 1}, Color::Red());
  p.PopClip();
  p.DrawQuad(nullptr, quad, {0, 0, 1, 1}, Color::Blue());
  p.End();
  ASSERT_EQ(d.calls.size(), 2u);
  EXPECT_EQ(d.calls[0].clip, (PixelRect{10, 30, 50, 50}));  // y flipped: 100 - 70
  // Still two whole triangles: an upright mask leaves the geometry uncut.
  EXPECT_EQ(d.calls[0].vertices.size(), 6u);
  EXPECT_EQ(d.calls[1].clip, (PixelRect{0, 0, 200, 100}));
  EXPECT_EQ(d.calls[1].vertices[0].b, 255);
}

TEST(Painter, ATurnedMaskCutsTheTrianglesToItsShape) {
  RecordingDevice d;
  Painter p;
  p.Begin(&d, 200, 100);
  // A diamond around (100, 50).
  Vec3 diamond[4] = {{100, 10, 0}, {60, 50, 0}, {100, 90, 0}, {140, 50, 0}};
  Vec3 quad[4];
  Square(quad, 0, 0, 200, 100);
  p.PushClip(diamond);
  p.DrawQuad(nullptr, quad, {0, 0, 1, 1}, Color::White());
  p.End();
  ASSERT_EQ(d.calls.size(), 1u);
  double area = 0;
  const auto& v = d.calls[0].vertices;
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    for (size_t k = 0; k < 3; ++k) {
      float x = v[i + k].x, y = 100 - v[i + k].y;
      EXPECT_LE(std::fabs(x - 100) + std::fabs(y - 50), 40.01f);  // inside the diamond
    }
    // Half the cross product of two edges is the triangle's area. The diamond's diagonals are 80
    // each, so the pieces should add up to 80 * 80 / 2 = 3200; the bound above alone would also
    // pass for a smaller shape.
    area += std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) - (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) / 2;
  }
  EXPECT_NEAR(area, 3200, 0.5);  // the whole diamond is covered
}

TEST(Painter, ARepeatingTextureTilesWhereTheUvRectangleGoesPastOne) {
  RecordingDevice d;
  Painter p;
  p.Begin(&d, 200, 100);
  Texture tex(4, 4);
  tex.wrapMode = TextureWrap::Repeat;
  Vec3 quad[4];
  Square(quad, 0, 0, 200, 100);
  p.DrawQuad(&tex, quad, {0, 0, 2, 1}, Color::White());
  p.End();
  ASSERT_EQ(d.calls.size(), 1u);
  // A u range of 0 to 2 is split at 1 into two quads of six vertices, each with its u back within
  // 0 to 1.
  ASSERT_EQ(d.calls[0].vertices.size(), 12u);  // two tiles
  for (auto& v : d.calls[0].vertices) {
    EXPECT_GE(v.u, 0);
    EXPECT_LE(v.u, 1);
  }
  EXPECT_FLOAT_EQ(d.calls[0].vertices[2].x, 100);  // the first tile ends half way
}
