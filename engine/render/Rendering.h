#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Camera;
class Runtime;
class Renderer;
class Texture;
class DrawSource;

// One thing to draw in the shared sorting space: a world renderer, or a canvas of the UI module.
struct DrawItem {
  const Camera* camera = nullptr;  // drawn by this camera only; none and !world: over the screen
  bool world = false;              // drawn by every camera whose culling mask holds objectLayer
  int objectLayer = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  uint64_t sequence = 0;  // ties: scene order, children after parents
  DrawSource* source = nullptr;
  void* payload = nullptr;
  // Optional: other memory that drawing it reads, fetched ahead of time (a start and the line after).
  const void* reads[2] = {nullptr, nullptr};
};

// Another module's drawables (the UI module's canvases).
class DrawSource {
 public:
  virtual ~DrawSource() = default;
  virtual void CollectDrawItems(std::vector<DrawItem>& out) = 0;
  virtual void DrawItemNow(const DrawItem& item, Painter& painter) = 0;
};

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  int items = 0;
  uint64_t framesDrawn = 0;
};

// Drawing for the current engine: cameras by depth, then canvases over the screen, everything sorted
// by sorting layer and order. Windows draw every frame; headless engines draw when a frame is read.
class Rendering {
 public:
  using DeviceFactory = std::function<std::unique_ptr<RenderDevice>(int width, int height)>;
  // Process-wide: how engines without a device get one (the SDL backend installs an offscreen one).
  static void SetDeviceFactory(DeviceFactory factory);
  static void SetDevice(std::unique_ptr<RenderDevice> device);
  // The device, made from the factory on first use; none when no backend is installed.
  static RenderDevice* Device();
  static void SetDrawEveryFrame(bool on);
  static bool DrawEveryFrame();

  // Draws the current state now; false without a device.
  static bool DrawFrame();
  // The screen drawn now into a texture.
  static bool ReadScreen(Texture& out);
  // The window as it shows the screen drawn now: the screen, and black bars where it is letterboxed
  // (Screen::AreaInWindow).
  static bool ReadWindow(Texture& out);

  static void AddDrawSource(DrawSource* source);
  static void RemoveDrawSource(DrawSource* source);
  // What shows on the window's letterbox bars beyond the screen (the banner of an upright phone lies
  // in the bar below the band): boxes in window pixels from its lower left, asked for at each frame.
  using BarBoxes = std::function<void(std::vector<std::pair<Rect, Color>>& out)>;
  static void SetBarBoxes(BarBoxes boxes);
  static const FrameStats& Stats();

  struct State;
};

// Registers the drawing types and asset loaders and installs the Draw step; idempotent.
void InstallRenderModule();
void RegisterRenderTypes();

}  // namespace engine
