/*
 * Passes a scene button's call on to the current photo panel; with no panel set, the press does
 * nothing but log a warning.
 */
#include "src/dressup/ScreenShotShowBtn.h"

#include "src/dressup/ScreenShotManager.h"

void ScreenShotShowBtn::ShowScreenShot() {
  if (ScreenShotManager* photo = ScreenShotManager::Instance.Get())
    photo->Show();
  else
    Log::Warning("ScreenShotShowBtn: no photo panel in the scene");
}

void ScreenShotShowBtn::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ScreenShotShowBtn>("ScreenShotShowBtn").Method("ShowScreenShot", &ScreenShotShowBtn::ShowScreenShot);
}
