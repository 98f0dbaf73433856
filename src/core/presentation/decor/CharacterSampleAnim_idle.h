#pragma once
#include "src/core/EngineUse.h"

// A slow breath: the scale swells to sizeMax and shrinks to sizeMin over random times, the anchored
// Y shifting so the bottom edge stays put.
class CharacterSampleAnim_idle : public Component {
 public:
  float sizeMin = 0.99f;
  float sizeMax = 1.01f;
  float timeMin = 10;
  float timeMax = 15;
  float height = -1;  // own height when negative
  float origionY = 0;
  bool autoStart = true;

  void OnFirstFrame() override;
  void PlayAnim() { Scale1(); }
  void Scale1();
  void Scale2();

  static void Register();

 private:
  void Leg(float size, bool thenShrink);
};
