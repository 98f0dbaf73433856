#include "src/dressup/ScreenshotSound.h"

#include "src/core/MyPlaySound.h"

void ScreenshotSound::Sound() {
  Log::Info("ScreenShot Sound");
  MyPlaySound::Play("拍照");
}
