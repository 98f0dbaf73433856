#pragma once
#include "src/core/EngineUse.h"

// Cross-fades two pictures by the completion of the rub area on its object.
class RotatingTouchValueEvent : public Component {
 public:
  Ref<Transform> ToHideItem;
  Ref<Transform> ToShowItem;
  CallbackList<> finEvent;

  void Play() {}
  void Finish() { finEvent.Invoke(); }

  void OnFirstFrame() override;
  static void Register();
};
