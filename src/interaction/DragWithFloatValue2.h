#pragma once
#include <vector>

#include "src/core/MyMessage.h"
#include "src/interaction/InteractionEvents.h"

class ViewItemDisplay;

// The same over lists of pictures, with hint views while dragging and from Play to the finish.
class DragWithFloatValue2 : public Component {
 public:
  Ref<Transform> UI;
  Ref<Transform> DragItem;
  Ref<Transform> targetPos;
  std::vector<Ref<Transform>> displayItems;
  std::vector<Ref<Transform>> hideItems;
  Ref<ViewItemDisplay> guideView;
  Ref<Transform> guideUI;
  MyMessage finMsg;
  CallbackList<> finEvent;
  float finMsgDelayTime = 0;
  FloatEvent valueChangeEvent;
  Ref<SceneObject> triggerActivation;

  void Play();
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
