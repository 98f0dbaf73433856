/*
 * Takes the photo in timed steps after a click on the button of the same object. The click hides
 * the banner, a first delay leads to the sound and the capture request, and a second one brings
 * the banner back.
 */
#include "src/dressup/ScreenShotBtn.h"

#include "engine/ui/Button.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/dressup/MyValidationCanvas.h"
#include "src/publishing/MyADManager.h"

void ScreenShotBtn::OnFirstFrame() {
  if (auto* b = GetObject()->GetComponent<Button>())
    b->onClick.AddListener([this] { Click(); }, this);
  else
    Log::Warning("ScreenShotBtn: no button on " + Name());
}

void ScreenShotBtn::Click() {
  MyADManager::StaticHideBanner();
  // The callbacks capture nothing from the button, so they hold no pointer to it that could
  // outlive it.
  MySuperInvoke::Run(0.01f, [] {
    MyPlaySound::Play("拍照");
    if (MyValidationCanvas* preview = MyValidationCanvas::Instance())
      preview->Capture();
    else
      Log::Warning("ScreenShotBtn: no preview panel in the scene");
    // Stands outside the preview check, so the banner returns even when there was nothing to
    // capture with.
    MySuperInvoke::Run(0.01f, [] { MyADManager::StaticShowBanner(); });
  });
}

void ScreenShotBtn::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ScreenShotBtn>("ScreenShotBtn")
      .Field("finEvent", &ScreenShotBtn::finEvent)
      .Method("Click", &ScreenShotBtn::Click)
      .Method("Finish", &ScreenShotBtn::Finish);
}
