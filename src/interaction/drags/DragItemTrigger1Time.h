#pragma once
#include "src/core/MyMessage.h"

// A tool used once per pick-up: it snaps onto its trigger point, acts, and goes home (or away).
class DragItemTrigger1Time : public Component {
 public:
  bool IsDestoryWhenFinish = false;
  MyMessage actionMsg;
  CallbackList<> triggerEvent;
  Ref<Transform> triggerPos;
  void Play();
  void Action();
  void ShowGuideLoop();
  void HideGuideLoop();
  static void Register();
};
