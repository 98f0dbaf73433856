#pragma once
#include "src/core/Singleton.h"

// A smoke cover that never catches touches.
class SmokeOcclude : public Singleton<SmokeOcclude> {
 public:
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Show(float scaleValue);
  void Show(Vec3 pos, float scaleValue);
  void Hide();
  void Finish();
  void ShowTest() { Show(1.0f); }

  static void Register();
};
