#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderDevice.h"

using namespace engine;

namespace {

// A picture of four colours, one a quarter (lower-left origin): red, green below; blue, white above.
std::shared_ptr<Texture> Quarters() {
  auto t = Texture::Create(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      Color32 c = y < 4 ? (x < 4 ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255})
                        : (x < 4 ? Color32{0, 0, 255, 255} : Color32{255, 255, 255, 255});
      t->SetPixel32(x, y, c);
    }
  t->Apply();
  return t;
}

Color32 Expected(float u, float v) {
  if (v < 0.5f) return u < 0.5f ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255};
  return u < 0.5f ? Color32{0, 0, 255, 255} : Color32{255, 255, 255, 255};
}

}  // namespace

// The picture turned about its centre on the offscreen device shows each quarter where the turn puts
// it, whatever the angle: the quarter-turns too, which are upright rectangles on screen.
TEST(TurnedPicture, EachQuarterLandsWhereTheTurnPutsIt) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  auto device = SdlRenderDevice::CreateOffscreen(100, 100);
  ASSERT_TRUE(device);
  auto picture = Quarters();
  for (float degrees : {0.0f, 90.0f, -90.0f, 180.0f, 270.0f, 30.0f, -120.0f}) {
    SCOPED_TRACE(degrees);
    float a = degrees * kPi / 180.0f, cs = std::cos(a), sn = std::sin(a);
    // Corners bottom-left, top-left, top-right, bottom-right of a 40 x 40 square centred at (50, 50).
    const Vec2 local[4] = {{-20, -20}, {-20, 20}, {20, 20}, {20, -20}};
    Vec3 corners[4];
    for (int i = 0; i < 4; ++i)
      corners[i] = {50 + local[i].x * cs - local[i].y * sn, 50 + local[i].x * sn + local[i].y * cs, 0};
    // Exact quarter-turns, as a UI rectangle's corners come out of its matrix.
    for (auto& c : corners) c = {std::round(c.x * 1000) / 1000, std::round(c.y * 1000) / 1000, 0};
    Painter painter;
    device->BeginFrame(100, 100);
    device->Clear(Color::Black(), nullptr);
    painter.Begin(device.get(), 100, 100);
    painter.SetOverlay();
    painter.DrawQuad(picture.get(), corners, {0, 0, 1, 1}, Color::White());
    painter.End();
    device->EndFrame();
    Texture frame(0, 0);
    ASSERT_TRUE(device->ReadPixels(frame));
    // The middle of each quarter of the picture, through the turn.
    for (Vec2 uv : {Vec2{0.25f, 0.25f}, Vec2{0.75f, 0.25f}, Vec2{0.25f, 0.75f}, Vec2{0.75f, 0.75f}}) {
      float lx = (uv.x - 0.5f) * 40, ly = (uv.y - 0.5f) * 40;
      int sx = static_cast<int>(std::lround(50 + lx * cs - ly * sn));
      int sy = static_cast<int>(std::lround(50 + lx * sn + ly * cs));
      Color32 got = frame.GetPixel32(sx, sy), want = Expected(uv.x, uv.y);
      EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b)
          << "quarter (" << uv.x << ", " << uv.y << ") at (" << sx << ", " << sy << "): got " << int(got.r) << ","
          << int(got.g) << "," << int(got.b);
    }
  }
  device.reset();
  SDL_Quit();
}
