#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Camera;
class SceneObject;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root canvas over the screen or through a camera fits its rectangle to the
// screen (or the camera's viewport) divided by its scale factor; a world canvas keeps its placement.
// A nested canvas draws with its parent unless it overrides sorting.
// A camera canvas with no camera set uses the main camera; with no camera at all it draws over the screen.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  bool overrideSorting = false;
  int sortingOrder = 0;
  int sortingLayer = 0;

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  const Canvas* RootCanvas() const;
  // The canvas whose order this one draws at: itself when it is a root or overrides sorting.
  const Canvas* SortingCanvas() const;
  int EffectiveSortingOrder() const;
  int EffectiveSortingLayer() const;
  // The root's mode, with a camera canvas that has no camera reading as over the screen.
  RenderMode EffectiveRenderMode() const;
  // The camera it is seen through (pointer conversions use it); none over the screen.
  Camera* GetCamera() const;
  // Canvas units to screen pixels, from the canvas scaler.
  float ScaleFactor() const;

  // Fits the root rectangle to the screen or camera now; runs every frame and on size changes.
  void UpdateLayout();
  // Every canvas of the current engine, now.
  static void ForceUpdateCanvases();
  // The nearest enabled canvas at or above the object.
  static Canvas* Of(const SceneObject* object);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  static void Register();

 private:
  float scaleFactor_ = 1;
};

}  // namespace engine
