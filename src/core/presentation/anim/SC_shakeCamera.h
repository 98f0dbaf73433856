#pragma once
#include "engine/render/Camera.h"
#include "src/core/EngineUse.h"

// Shakes a camera for a moment by jittering the left and bottom edges of its viewport rectangle.
class SC_shakeCamera : public Component {
 public:
  float shakeLevel = 3;
  float setShakeTime = 0.2f;
  float shakeFps = 45;
  float fps = 45;
  float shakeTime = 0.2f;
  float frameTime = 0.03f;
  float shakeDelta = 0.005f;
  Ref<Camera> selfCamera;
  bool isshakeCamera = false;
  Rect changeRect{0, 0, 1, 1};

  // A shake already running is not lengthened.
  void shake() { isshakeCamera = true; }

  void OnCreated() override { changeRect = Rect(0, 0, 1, 1); }
  void OnFirstFrame() override { ResetWorkingValues(); }
  void OnFrame() override;

  static void Register();

 private:
  void ResetWorkingValues();
  void ApplyViewport();
};
