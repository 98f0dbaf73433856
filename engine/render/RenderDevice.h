#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

class Texture;

// A vertex in device pixels: origin at the top left, uv with v = 0 at the top row.
// Laid out like SDL_Vertex so the SDL backend passes arrays through unchanged.
struct DeviceVertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;  // top-left origin
  bool operator==(const PixelRect&) const = default;
};

// The drawing target: a window or an offscreen surface. Textured triangles with alpha blending,
// an optional clip rectangle, and reading the finished frame back.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  // Starts a frame of the given size in pixels (resizing the target when it differs).
  virtual void BeginFrame(int width, int height) = 0;
  virtual void Clear(Color color, const PixelRect* area) = 0;
  virtual void SetClip(const PixelRect* clip) = 0;
  // Textures are uploaded on first use and again whenever their revision changes.
  virtual void DrawGeometry(const Texture* texture, const DeviceVertex* vertices, size_t count) = 0;
  virtual void EndFrame() = 0;
  // Shows the frame (windows); offscreen targets keep it for reading.
  virtual void Present() {}
  // A box on the window beyond the frame (a letterbox bar), in window pixels from its lower left;
  // nothing for a target without a window.
  virtual void FillWindow(const Rect& /*area*/, Color /*color*/) {}
  // The last finished frame into the texture (resized to fit), lower-left origin.
  virtual bool ReadPixels(Texture& out) = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

}  // namespace engine
