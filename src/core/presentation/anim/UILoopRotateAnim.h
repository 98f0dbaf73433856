#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// Rocks between two angles, leg after leg.
class UILoopRotateAnim : public Component {
 public:
  float m_duration = 0;  // fixed leg time; 0 draws one between durationMin and durationMax
  float durationMin = 0.5f;
  float durationMax = 0.5f;
  float delayMin = 0;
  float delayMax = 0;
  Vec3 angle1;
  Vec3 angle2;
  bool AutoStart = true;
  Tween tweener;
  Vec3 defLocalEulerAngles;

  void OnFirstFrame() override;
  // Restarts the rocking with the current settings.
  void Play();
  // One swing to angle1 and back to angle2.
  void PlayOneTime();
  void Stop();
  void ResetAngle();
  Tween ToAngle1(bool autoToNext);
  Tween ToAngle2(bool autoToNext);

  static void Register();

 private:
  Tween Leg(Vec3 to, bool autoToNext, bool thenAngle2);
};
