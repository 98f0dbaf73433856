#pragma once
#include "src/core/EngineUse.h"

// Zooms a UI area between a normal and a zoomed view (local scale and anchored position). While it
// zooms in story level 4 or 7 it fades that level's thought-bubble panel out, and back in on return.
class ScaleController : public Component {
 public:
  Vec3 normalScale{1, 1, 1};
  Vec3 zoomScale{1, 1, 1};
  Vec3 normalPos;
  Vec3 zoomPos;
  Ref<UIRect> targetRect;  // its own rectangle when empty at start
  float durationTime = 1;
  Vec3 lastPos;
  Vec3 lastScale{1, 1, 1};

  void ToZoom();
  void ToNormal();
  void ToZoomImmediate();
  void ToNormalImmediate();
  void CurrentValue2Zoom();
  void CurrentValue2Normal();
  void RollBack1Time() {}

  void OnFirstFrame() override;

  // A level that has a thought-bubble panel names it here when its types register; the core cannot
  // see the levels, so they come to it. A source answers null while its level is absent.
  using BubbleSource = SceneObject* (*)();
  static void AddBubbleSource(BubbleSource source);

  static void Register();

 private:
  void ZoomTo(Vec3 scale, Vec3 pos, float bubbleAlpha);
  void SetAt(Vec3 scale, Vec3 pos);
  // The rectangle's place and scale now into lastPos and lastScale; false without a rectangle.
  bool CaptureCurrent();
  UIRect* Target();
};
