#pragma once
#include "src/core/EngineUse.h"

// Holds the food picture a mouth is eating; the scene binds Play, ChangeFoodImage and Finish.
class EatFoodMouthCtrl : public Component {
 public:
  // An ImageChange of the dress-up floor; only whether it is set matters here.
  Ref<Component> foodImage;
  float eatTime = 2;
  float eatStartTime = 0;
  CallbackList<> eatStartEvent;
  CallbackList<> fin1TimeEvent;
  bool isPlaying = false;
  CallbackList<> finEvent;

  void Play() { isPlaying = true; }
  void ChangeFoodImage(Component* value);
  void Finish() { finEvent.Invoke(); }
  void Finish1Time() { fin1TimeEvent.Invoke(); }

  void OnFirstFrame() override { isPlaying = true; }
  void OnFrame() override;
  static void Register();
};
