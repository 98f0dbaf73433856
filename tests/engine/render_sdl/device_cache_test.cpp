#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderDevice.h"

using namespace engine;

namespace {

void DrawFrame(SdlRenderDevice& device, const std::vector<std::shared_ptr<Texture>>& pictures) {
  const Vec3 corners[4] = {{10, 10, 0}, {10, 50, 0}, {50, 50, 0}, {50, 10, 0}};
  Painter painter;
  device.BeginFrame(100, 100);
  device.Clear(Color::Black(), nullptr);
  painter.Begin(&device, 100, 100);
  painter.SetOverlay();
  for (const auto& p : pictures) painter.DrawQuad(p.get(), corners, {0, 0, 1, 1}, Color::White());
  painter.End();
  device.EndFrame();
}

}  // namespace

// A headless game draws only for a screenshot, a few frames a scene: the device's copy of a picture
// that is gone goes at the next frame drawn, not after a count of frames it may never reach, while a
// picture still held keeps its copy.
TEST(DeviceCache, APictureGoneLeavesAtTheNextFrameAndOneHeldStays) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  auto device = SdlRenderDevice::CreateOffscreen(100, 100);
  ASSERT_TRUE(device);
  auto kept = Texture::Create(64, 64);
  auto gone = Texture::Create(256, 256);
  DrawFrame(*device, {kept, gone});
  EXPECT_EQ(device->CachedTextures(), 2u);
  gone.reset();
  DrawFrame(*device, {});
  EXPECT_EQ(device->CachedTextures(), 1u) << "the gone picture's copy is still on the device";
  DrawFrame(*device, {kept});
  EXPECT_EQ(device->CachedTextures(), 1u);
}
