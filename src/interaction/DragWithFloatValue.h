#pragma once
#include "src/core/MyMessage.h"
#include "src/interaction/InteractionEvents.h"

// Progress by repeated contacts: ten calls of FloatValueAdd reveal or remove a picture and move
// the drag steps' sequencer on twice. Calls after the value reached 1 are ignored.
class DragWithFloatValue : public Component {
 public:
  Ref<Transform> UI;
  Ref<Transform> targetItem;
  bool isToDisplay = false;
  bool changeDisplayWhenStart = true;
  MyMessage finMsg;
  CallbackList<> finEvent;
  float finMsgDelayTime = 2;
  FloatEvent valueChangeEvent;
  Ref<SceneObject> triggerActivation;

  void FloatValueAdd();
  void Finish();
  float Value() const { return floatValue; }
  void OnFirstFrame() override;
  static void Register();

 private:
  float floatValue = 0;
  bool finished_ = false;
  bool warnedNoBar_ = false;
};
