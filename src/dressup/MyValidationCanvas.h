#pragma once
#include <memory>

#include "engine/device/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "src/core/EngineUse.h"
#include "src/dressup/PhotoShot.h"

// The preview of a photo: captures the screen, shows the picture with save and discard buttons. The
// picture leaves out the controls of photo mode and of the scene (PhotoShot) for the capture's drawing
// alone: the screen the child sees keeps them.
class MyValidationCanvas : public Component {
 public:
  Ref<ScreenCapture> m_ScreenshotManager;  // found in the scene when not set
  Ref<Canvas> m_Canvas;
  Ref<RawImage> m_Texture;
  Ref<Button> saveBtn;
  Ref<Button> cancelBtn;
  Ref<Button> shareBtn;               // scene data; nothing reads it
  Ref<SceneObject> m_ImageContainer;  // scene data; nothing reads it
  static inline Ref<MyValidationCanvas> instance;
  bool isInstance = true;

  static MyValidationCanvas* Instance() { return instance.Get(); }

  void OnCreated() override;
  void OnFirstFrame() override;
  // At most once per 1.5 s.
  void Capture();
  void OnCaptureEndDelegate();
  void OnSaveCallback();
  void OnDiscardCallback();

  static void Register();

 private:
  void HidePreview();
  void LeaveControlsOut(ScreenCapture& capture);
  ListenerId captureListener_ = 0;
  // Shared with the routine that takes the controls out at the end of the frame.
  std::shared_ptr<PhotoShot> shot_ = std::make_shared<PhotoShot>();
};
