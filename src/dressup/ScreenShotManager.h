#pragma once
#include "engine/device/Screenshot.h"
#include "src/core/EngineUse.h"
#include "src/dressup/MyValidationCanvas.h"

// The photo panel: opened from a level (banner hidden, "OpenScreenShot" sent), closed again
// ("CloseScreenShot", FinishEvent), with the preview of a capture and sharing of the last one.
class ScreenShotManager : public Component {
 public:
  static constexpr const char* kShareFile = "shared img.png";

  bool isInstance = true;
  static inline Ref<ScreenShotManager> Instance;
  Ref<ScreenshotTaker> screenshotTaker;
  Ref<MyValidationCanvas> validationCanvas;
  CallbackList<> FinishEvent;

  void OnCreated() override;
  void Show();
  void Hide();
  void ShowPreview();
  void ShareImg();

  static void Register();

 private:
  Routine ShareRoutine();
};
