#pragma once
#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

class TriggerActivation;

// A target that opens in two halves a while after it is activated.
class CutOpen : public Component {
 public:
  Ref<TriggerActivation> triggerActivation;
  Ref<Transform> left;
  Ref<Transform> right;
  MyMessage finishMessage;

  void Play();
  void AnimPlay() { Play(); }

  void OnFirstFrame() override;

  static void Register();
};
