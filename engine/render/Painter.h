#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Font.h"
#include "engine/render/QuadCorners.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

// The one drawing path: takes world-space geometry from renderers and canvases, maps it through the
// current view to device pixels, clips it to the view and to masks, and batches it into the device.
class Painter : public RenderContext {
 public:
  void Begin(RenderDevice* device, int screenWidth, int screenHeight);
  // World space seen through a camera, clipped to its viewport.
  void SetCamera(const Camera& camera);
  // World space equal to screen pixels (canvases over the screen).
  void SetOverlay();
  // Clips what follows to a world-space rectangle (corners bottom-left, top-left, top-right,
  // bottom-right) within the current clip; nests.
  void PushClip(const Vec3 corners[4]);
  void PopClip();
  // Everything outside the current clip is dropped: nothing would show.
  bool ClipIsEmpty() const;
  void End();

  void DrawTriangles(const Texture* texture, const DrawVertex* vertices, size_t count) override;
  void DrawQuad(const Texture* texture, const Vec3 corners[4], Rect uv, Color color) override;
  // The same, the corners side by side: the common quad maps all four at once.
  void DrawQuad(const Texture* texture, const QuadCorners& corners, Rect uv, Color color);
  void DrawSprite(const Sprite* sprite, const Vec3 corners[4], Color color, bool flipX, bool flipY) override;
  void DrawLabel(std::string_view text, const Vec3 corners[4], Color color) override;

  float ScreenLength(Vec3 a, Vec3 b) const override;
  int DrawCalls() const { return drawCalls_; }
  int Triangles() const { return triangles_; }

 private:
  struct ClipState {
    std::vector<Vec2> polygon;  // screen pixels, lower-left origin, counter-clockwise
    bool axisAligned = true;
    Rect rect;  // when axis aligned
  };
  // The x and y of the view's MultiplyPoint, written out so the unused row is not worked out.
  Vec2 ToScreen(Vec3 w) const {
    const auto& m = view_.m;
    return {m[0][0] * w.x + m[0][1] * w.y + m[0][2] * w.z + m[0][3], m[1][0] * w.x + m[1][1] * w.y + m[1][2] * w.z + m[1][3]};
  }
  // Room for count more vertices at the end of the batch. The storage only grows, so warm frames
  // reuse it.
  DeviceVertex* AddVertices(size_t count) {
    size_t need = batchSize_ + count;
    if (need > batch_.size()) GrowBatch(need);
    DeviceVertex* out = batch_.data() + batchSize_;
    batchSize_ = need;
    return out;
  }
  void GrowBatch(size_t need);
  // The outermost clip: the whole view, in screen pixels.
  void ResetClip(Rect view);
  void PushVertex(Vec2 screen, Vec2 uv, const Color& color);
  void Emit(const Texture* texture, const Vec2* screen, const Vec2* uv, const Color* color, size_t count);
  void EmitClipped(const Vec2* screen, const Vec2* uv, const Color* color);
  void SwitchTexture(const Texture* texture);
  void ApplyClip() {
    if (clipDirty_) ApplyClipNow();
  }
  void ApplyClipNow();
  void Flush();

  RenderDevice* device_ = nullptr;
  int width_ = 0, height_ = 0;
  Mat4 view_;
  std::vector<ClipState> clips_;
  size_t clipDepth_ = 0;
  bool clipDirty_ = true;
  bool openRectClip_ = false;  // the applied clip is a rectangle with room inside
  const Texture* batchTexture_ = nullptr;
  std::vector<DeviceVertex> batch_;  // its first batchSize_ vertices are the batch
  size_t batchSize_ = 0;
  std::vector<Vec2> scratchPoints_, scratchUv_, clipA_, clipB_;
  std::vector<Color> scratchColors_;
  std::vector<Vec2> polyPos_, polyTmpPos_;
  std::vector<PlacedGlyph> glyphs_;
  int drawCalls_ = 0;
  int triangles_ = 0;
  // The last colour made into bytes, compared by bits: most quads in a row share one.
  Color byteColor_{-1, -1, -1, -1};
  uint8_t colorBytes_[4] = {0, 0, 0, 0};
};

}  // namespace engine
