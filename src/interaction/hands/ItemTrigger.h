#pragma once
#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/interaction/hands/HandStep.h"

// A sequenced step: a hand follows the finger and touches targets one after another; each touch plays
// the hand's action, then the target's own animation, and sends a check message. Lifting the finger
// ends the step.
class ItemTrigger : public HandStep {
 public:
  float animTime = 0.2f;
  MyMessage finishCheckMsg;
  bool sendTrigger2Hand = false;
  bool autoCloseToTrigger = false;
  Vec3 triggerPosOffset;
  bool IsInOrderTrigger = false;

  void Cancel() override;
  void ToStep1() override;
  void ToStep3();
  void InTrigger(Vec3 position, SceneObject* touched) override;
  void HandAnimPlay(Transform* touched, bool value);

  static void Register();
};

// The goods picture shown in a carrying hand.
class ItemCarryHand : public Component {
 public:
  Ref<Transform> DisplayGoods;

  virtual void ShowItem();
  virtual void HideItem();

  void OnFirstFrame() override;

  static void Register();
};

// The hand of the unit carrier: one picture with goods, one without, swapped at once.
class ItemCarryHand2 : public ItemCarryHand {
 public:
  Ref<Transform> touchDisplay;
  Ref<Transform> cancelDisplay;

  void ShowItem() override;
  void HideItem() override;

  void OnFirstFrame() override { HideItem(); }

  static void Register();
};
