#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"
#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// The drawing device over SDL2's renderer: a window's renderer, or the software renderer drawing into
// a surface for headless frames. Both take the same calls, so tests see what the window shows.
class SdlRenderDevice : public RenderDevice {
 public:
  ~SdlRenderDevice() override;
  static std::unique_ptr<SdlRenderDevice> CreateOffscreen(int width, int height);
  // The window stays the caller's; its renderer is made here.
  static std::unique_ptr<SdlRenderDevice> CreateForWindow(SDL_Window* window);

  void BeginFrame(int width, int height) override;
  void Clear(Color color, const PixelRect* area) override;
  void SetClip(const PixelRect* clip) override;
  void DrawGeometry(const Texture* texture, const DeviceVertex* vertices, size_t count) override;
  void EndFrame() override;
  void Present() override;
  void FillWindow(const Rect& area, Color color) override;
  bool ReadPixels(Texture& out) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }

  SDL_Renderer* Renderer() const { return renderer_; }
  // The textures copied to the device and kept for the next frames.
  size_t CachedTextures() const { return textures_.size(); }

 private:
  SdlRenderDevice() = default;
  bool MakeOffscreen(int width, int height);
  // A window's frame: in the middle of the window when smaller, the bars black.
  void Letterbox(int width, int height);
  void DropTextures();
  SDL_Texture* Upload(const Texture* texture);

  struct Cached {
    std::weak_ptr<const Object> alive;
    SDL_Texture* texture = nullptr;
    uint64_t revision = 0;
    int width = 0, height = 0;
  };
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0, height_ = 0;
  PixelRect band_;  // the frame's place in a letterboxed window, from its top left; empty when it fills it
  std::unordered_map<uint64_t, Cached> textures_;
  std::vector<uint32_t> flip_;
  uint64_t goneAtSweep_ = 0;
};

// Makes headless engines draw offscreen through SDL and text render through TrueType fonts found by
// fontconfig (a CJK-capable one by default). Call before making an engine; idempotent.
void InstallSdlRendering();

}  // namespace engine
