#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// Alpha ping-pong of its own canvas group between valueMin and valueMax.
class UIFadeAnim : public Component {
 public:
  Tween tweener;
  float duration = 1;
  float durationMin = 1;
  float durationMax = 1;
  float valueMin = 0;
  float valueMax = 1;
  bool AutoStart = true;
  bool isLoop = true;

  void OnFirstFrame() override;
  // Towards valueMin, drawing a new duration when both bounds are set; then Show while looping.
  void Fade();
  // Towards valueMax; then Fade while looping.
  void Show();
  // Towards valueMin over the current duration with the default ease.
  void AnimPlay();
  void Init() {}

  static void Register();

 private:
  void Leg(float to, bool linear, bool thenShow);
};
