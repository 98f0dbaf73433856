#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyTriggerCheck.h"
#include "src/interaction/hands/FollowMouse.h"
#include "src/interaction/hands/HandStep.h"

class ItemInventory;

// A sequenced step: a hand follows the finger, picks up goods by touching them and carries each to an
// inventory, which takes it in. Lifting the finger ends the step.
class ItemCarry : public HandStep {
 public:
  MyTriggerCheck myTriggerCheck2;
  float HandAnimTime = 0.1f;
  Ref<SceneObject> InventoryGO;
  Vec3 InventoryDisplayPos;
  Ref<Transform> goodsParentOld;
  Vec3 goodsPositionOld;

  void Init() override;
  void Cancel() override;
  void ToStep1() override;
  void ToStep2();
  void ToStep3();
  void InTrigger(Vec3 position, SceneObject* touched) override;
  void InTrigger2(Vec3 position, SceneObject* touched);
  void HandAnimPlay(bool value);
  void GoodsAnimPlay(bool value);
  void InvAnimPlay(bool value);
  void InvShow(bool value);

  static void Register();

 protected:
  void CheckTouches() override;
};

// Carries units of stock between inventories: from a source that holds units to a destination
// with room. A press on the hand starts a round.
class ItemCarry2 : public Component {
 public:
  bool isActive = false;
  bool isAction = false;
  FollowStartType followStartType = FollowStartType::AutoStart;
  MyTriggerCheck StartingPoint;
  MyTriggerCheck EndPoint;
  int currentStep = 0;
  Ref<SceneObject> Hand;
  std::string pickUpSound = "shua";
  std::string pickDownSound = "shua";
  bool isHaveGoods = false;
  Ref<ItemInventory> fromInv;
  bool resetPosWhenCancel = true;
  Ref<Transform> goods;
  Ref<Transform> goodsParentOld;
  Vec3 goodsPositionOld;

  void Init();
  void StartNewRound();
  void ActionStart() { isAction = true; }
  void ActionEnd() { isAction = false; }
  void ToStep1();
  void ToStep2();
  void ToStep3();
  void InTrigger(Vec3 position, SceneObject* touched);
  void InTrigger2(Vec3 position, SceneObject* touched);
  void Cancel();
  void HandAnimPlay(bool value);
  void GuideFullInv();
  void GuideEmptyInv();

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();

 private:
  HeldPointer finger_;
};
