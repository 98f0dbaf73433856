/*
 * Logs a line and plays one fixed sound whenever the scene calls the registered method.
 */
#include "src/dressup/ScreenshotSound.h"

#include "src/core/MyPlaySound.h"

void ScreenshotSound::Sound() {
  Log::Info("ScreenShot Sound");
  MyPlaySound::Play("拍照");
}

void ScreenshotSound::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ScreenshotSound>("ScreenshotSound").Method("Sound", &ScreenshotSound::Sound);
}
