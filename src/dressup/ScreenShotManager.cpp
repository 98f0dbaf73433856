/*
 * Opens and closes the photo panel, and passes photos on. Show and Hide send the photo-mode event
 * before they switch the panel's view. ShowPreview hands the capture to MyValidationCanvas, while
 * ShareImg works separately, from the last picture held by screenshotTaker.
 */
#include "src/dressup/ScreenShotManager.h"

#include "engine/device/ShareSheet.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/store/AppFolders.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/ScreenShotEvent.h"
#include "src/publishing/MyADManager.h"

void ScreenShotManager::OnCreated() {
  // A later panel with isInstance set replaces the earlier one as Instance.
  if (isInstance) Instance.Reset(this);
}

void ScreenShotManager::Show() {
  // Null-safe: a level opened without the start scene has no ad manager.
  MyADManager::StaticHideBanner();
  ScreenShotEvent::SendEvent(true);
  if (auto* view = GetObject()->GetComponent<ViewDisplay>()) view->Show();
}

void ScreenShotManager::Hide() {
  ScreenShotEvent::SendEvent(false);
  if (auto* view = GetObject()->GetComponent<ViewDisplay>()) view->Hide();
  // Comes last, so its listeners run after the close event has gone out and the view was told to
  // hide.
  FinishEvent.Invoke();
}

void ScreenShotManager::ShowPreview() {
  MyValidationCanvas* preview = validationCanvas.Get();
  if (!preview) {
    Log::Warning("ScreenShotManager: no preview panel on " + Name());
    return;
  }
  preview->Capture();
  // Capture may decline because of its time limit; the preview opens all the same, with the
  // texture it already has.
  preview->GetObject()->GetOrAddComponent<ViewItemDisplay>()->Show();
}

void ScreenShotManager::ShareImg() { StartRoutine(ShareRoutine(), "Share"); }

Routine ScreenShotManager::ShareRoutine() {
  co_await EndOfFrame();
  ScreenshotTaker* taker = screenshotTaker.Get();
  // The shared pointer keeps the picture alive while it is written. An unset taker ends in the
  // same warning as a taker without a photo.
  std::shared_ptr<Texture> photo = taker ? taker->LastCapture() : nullptr;
  if (!photo) {
    Log::Warning("ScreenShotManager: no photo taken yet; nothing is shared");
    co_return;
  }
  const std::string folder = AppFolders::TemporaryCache();
  if (!AppFolders::Ensure(folder)) co_return;
  // The name is fixed, so every share writes to the same path. The sheet opens only after the
  // write has succeeded.
  const std::string path = folder + "/" + kShareFile;
  std::string error;
  if (!SavePng(*photo, path, error)) {
    Log::Error("ScreenShotManager: the photo could not be written: " + error);
    co_return;
  }
  ShareSheet::ShareImage(path, "Thanks for playing", "Enjoy Game!");
}

void ScreenShotManager::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ScreenShotManager>("ScreenShotManager")
      .Field("isInstance", &ScreenShotManager::isInstance)
      .Field("screenshotTaker", &ScreenShotManager::screenshotTaker)
      .Field("validationCanvas", &ScreenShotManager::validationCanvas)
      .Field("FinishEvent", &ScreenShotManager::FinishEvent)
      .Method("Show", &ScreenShotManager::Show)
      .Method("Hide", &ScreenShotManager::Hide)
      .Method("ShowPreview", &ScreenShotManager::ShowPreview)
      .Method("ShareImg", &ScreenShotManager::ShareImg);
}
