#pragma once
// Small pieces the turning controls share.
#include <cmath>

#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/anim/MyUGUI.h"

namespace turnkit {

constexpr float kRadToDeg = 57.29578f;

inline float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

// Turns an item on by an angle over 0.2 s, its earlier turns stopped where they are.
inline void TurnItem(Transform* item, float angle) {
  if (!item) return;
  Tweens::Kill(item, false);
  MyUGUI::RotateAdd(item, {0, 0, angle}, 0.2f);
}

inline void PlayParticle(ParticleSystem* p) {
  if (!p) return;
  p->GetObject()->SetActive(true);
  p->Play();
}

}  // namespace turnkit
