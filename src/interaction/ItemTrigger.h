#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/core/MyTriggerCheck.h"
#include "src/interaction/FollowMouse.h"
#include "src/interaction/UIInteractiveItem.h"

// A sequenced step: a hand follows the finger and touches targets one after another; each touch plays
// the hand's action, then the target's own animation, and sends a check message. Lifting the finger
// ends the step.
class ItemTrigger : public UIInteractiveItem {
 public:
  bool isActive = false;
  bool isAction = false;
  FollowStartType followStartType = FollowStartType::AutoStart;
  MyTriggerCheck myTriggerCheck;
  int currentStep = 0;
  std::vector<Ref<SceneObject>> goodsList;
  Ref<SceneObject> Hand;
  Ref<Transform> HandContent;
  float animTime = 0.2f;
  MyMessage finishCheckMsg;
  bool sendTrigger2Hand = false;
  bool autoCloseToTrigger = false;
  Vec3 triggerPosOffset;
  bool IsInOrderTrigger = false;
  Ref<Transform> goods;

  void Init() override;
  void SetEnable(bool value) override;
  void StartNewRound();
  void ActionStart() { isAction = true; }
  void ActionEnd() { isAction = false; }
  void Cancel();
  void ToStep1();
  void ToStep3();
  void InTrigger(Vec3 position, SceneObject* touched);
  void HandAnimPlay(Transform* touched, bool value);

  void OnFrame() override;

  static void Register();
};

class Guide;

// Hints shared by the hands: the arrow at the nearest live target with a collider, through the
// scene's guide (logged once when there is none).
namespace HandHints {
Guide* LiveGuide(const Component* asker);
Transform* Nearest(Transform* from, const std::vector<Ref<SceneObject>>& targets);
void ArrowAt(const Component* asker, Transform* target);
void End(const Component* asker);
bool FingerDown();
}  // namespace HandHints

// The goods picture shown in a carrying hand.
class ItemCarryHand : public Component {
 public:
  Ref<Transform> DisplayGoods;

  virtual void ShowItem();
  virtual void HideItem();

  void OnFirstFrame() override;
};

// The hand of the unit carrier: one picture with goods, one without, swapped at once.
class ItemCarryHand2 : public ItemCarryHand {
 public:
  Ref<Transform> touchDisplay;
  Ref<Transform> cancelDisplay;

  void ShowItem() override;
  void HideItem() override;

  void OnFirstFrame() override { HideItem(); }
};
