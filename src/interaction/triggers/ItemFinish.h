#pragma once
#include "src/core/EngineUse.h"
#include "src/core/TypedEvents.h"

class StepFinish;

// One target: done the first time something activates its trigger area.
class ItemFinish : public Component {
 public:
  Ref<StepFinish> stepFinish;
  bool isFinish = false;
  CallbackList<Vec3, SceneObject*> TriggerEvent;
  float delayTime = 0;

  void Init(StepFinish* value) { stepFinish.Reset(value); }

  void OnCreated() override;

  static void Register();

 private:
  void OnTrigger(Vec3 position, SceneObject* by);
};
