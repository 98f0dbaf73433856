#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// Tweezers on a carrying hand: the arms close while the hand holds something ("AnimPlay") and
// open again when it lets go ("AnimStop").
class NieZiCtrl : public Component {
 public:
  Ref<Transform> n0;
  Ref<Transform> n1;
  Vec3 n0Angle{0, 0, 1.5f};
  Vec3 n1Angle{0, 0, -1.5f};
  Tween tweener1;
  Tween tweener2;
  float time = 0.1f;

  void AnimPlay();
  void AnimStop();
  void ShowAngle1();
  void ShowAngle2();

  static void Register();

 private:
  void Turn(Vec3 a0, Vec3 a1, float duration);
};
