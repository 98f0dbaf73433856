#pragma once
#include "engine/ui/CanvasGroup.h"
#include "src/core/EngineUse.h"

// Alpha loops on its canvas group: between 0.5 and 1 (isDOFade) and between value and 0
// (isDOFadeNew); both may run on the same group.
class Canvas_Animi : public Component {
 public:
  bool isDOFade = false;
  bool isDOFadeNew = false;
  Ref<CanvasGroup> canvasGroup;
  float value = 1;
  float m_time = 1;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void MyPingPong(float from, float to);
  void MyPingPongnew(float from, float to);
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
