#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// Pulses between two scales.
class UIScaleAnim : public Component {
 public:
  Vec3 scaleMin{0.9f, 0.9f, 0.9f};
  Vec3 scaleMax{1.1f, 1.1f, 1.1f};
  float durationMin = 1;
  float durationMax = 1;
  Ease ease = Ease::Linear;
  bool autoStart = true;
  Tween tweener;
  bool StopWhenTouch = false;  // scene data; nothing reads it
  bool isPlaying = false;

  void OnFirstFrame() override;
  // Replaces a running pulse.
  void Play();
  // Back to scale 1.
  void Stop();
  // One leg each; the pulse goes on while isLoop.
  void ToMax(bool isLoop);
  void ToMin(bool isLoop);

  static void Register();

 private:
  void Leg(Vec3 to, bool isLoop, bool thenMin);
};
