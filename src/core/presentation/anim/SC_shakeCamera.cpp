/*
 * Counts down a running shake each frame and, at a limited rate, moves the left and bottom
 * viewport edges by random amounts. When time runs out it puts the full viewport back and reloads
 * the working values, ready for the next shake.
 */
#include "src/core/presentation/anim/SC_shakeCamera.h"

#include "engine/time/Clock.h"
#include "engine/time/Random.h"

namespace {
// Moves the left (bottom) edge and keeps the right (top) one where it is.
void SetXMin(Rect& r, float v) {
  float xMax = r.x + r.width;
  r.x = v;
  r.width = xMax - v;
}
void SetYMin(Rect& r, float v) {
  float yMax = r.y + r.height;
  r.y = v;
  r.height = yMax - v;
}
}  // namespace

void SC_shakeCamera::ResetWorkingValues() {
  fps = shakeFps;
  shakeTime = setShakeTime;
  frameTime = 0.03f;
  shakeDelta = 0.005f;
}

void SC_shakeCamera::ApplyViewport() {
  if (Camera* cam = selfCamera.Get()) cam->SetViewportRect(changeRect);
}

void SC_shakeCamera::OnFrame() {
  if (!isshakeCamera || shakeTime <= 0) return;
  float dt = Clock::DeltaTime();
  shakeTime -= dt;
  if (shakeTime <= 0) {
    // Zeroing the two edges restores the full rectangle, since the right and top edges never moved
    // from 1.
    SetXMin(changeRect, 0);
    SetYMin(changeRect, 0);
    ApplyViewport();
    isshakeCamera = false;
    // Without refilling shakeTime the next shake would stop at the first check of OnFrame.
    ResetWorkingValues();
    return;
  }
  frameTime += dt;
  // frameTime starts at 0.03, already above 1 / 45 (about 0.022), so with the default rate the
  // first frame jitters at once.
  if (frameTime > 1.0f / fps) {
    frameTime = 0;
    // With level 3 and delta 0.005, a random value of 0 gives -0.005 and a value of 1 gives 0.01.
    SetXMin(changeRect, shakeDelta * (shakeLevel * Random::Value() - 1));
    SetYMin(changeRect, shakeDelta * (shakeLevel * Random::Value() - 1));
    ApplyViewport();
  }
}

void SC_shakeCamera::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<SC_shakeCamera>("SC_shakeCamera")
      .Field("shakeLevel", &SC_shakeCamera::shakeLevel)
      .Field("setShakeTime", &SC_shakeCamera::setShakeTime)
      .Field("shakeFps", &SC_shakeCamera::shakeFps)
      .Field("fps", &SC_shakeCamera::fps)
      .Field("shakeTime", &SC_shakeCamera::shakeTime)
      .Field("frameTime", &SC_shakeCamera::frameTime)
      .Field("shakeDelta", &SC_shakeCamera::shakeDelta)
      .Field("selfCamera", &SC_shakeCamera::selfCamera)
      .Field("isshakeCamera", &SC_shakeCamera::isshakeCamera)
      .Field("changeRect", &SC_shakeCamera::changeRect)
      .Method("shake", &SC_shakeCamera::shake);
}
