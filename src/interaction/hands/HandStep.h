#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyTriggerCheck.h"
#include "src/interaction/hands/FollowMouse.h"
#include "src/interaction/PointerWorld.h"
#include "src/interaction/steps/UIInteractiveItem.h"

class Guide;

// Hints shared by the hands: the arrow at the nearest live target with a collider, through the
// scene's guide (logged once when there is none).
namespace HandHints {
Guide* LiveGuide(const Component* asker);
Transform* Nearest(Transform* from, const std::vector<Ref<SceneObject>>& targets);
void ArrowAt(const Component* asker, Transform* target);
void End(const Component* asker);
}  // namespace HandHints

// A sequenced step whose hand (the step's moving object) follows the finger that began the step and
// tests its targets while it moves; lifting that finger cancels and ends the step. Steps: 1 seek,
// 2 busy, 3 done.
class HandStep : public UIInteractiveItem {
 public:
  bool isActive = false;
  bool isAction = false;
  FollowStartType followStartType = FollowStartType::AutoStart;
  MyTriggerCheck myTriggerCheck;
  int currentStep = 0;
  std::vector<Ref<SceneObject>> goodsList;
  Ref<SceneObject> Hand;
  Ref<Transform> HandContent;
  Ref<Transform> goods;

  void Init() override;
  void SetEnable(bool value) override;
  void StartNewRound();
  void ActionStart() { isAction = true; }
  void ActionEnd() { isAction = false; }
  virtual void Cancel() = 0;
  virtual void ToStep1() = 0;
  virtual void InTrigger(Vec3 position, SceneObject* touched) = 0;

  void OnFrame() override;

 protected:
  // The touch test of the current step, once per frame while following.
  virtual void CheckTouches();
  HeldPointer finger_;
};
