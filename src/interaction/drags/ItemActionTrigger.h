#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/interaction/InteractionEvents.h"

class DragItem;

// On a draggable item or below it: the targets still to reach. Armed at lift-up, it watches every
// frame whether the item's check point has come within `distance` of a target; at a reach it puts the
// item in action, sends its message to the target's message object and raises its event with the
// target (the target's drop animation plays there), then drops the target from its list.
class ItemActionTrigger : public Component {
 public:
  std::vector<Ref<Transform>> targetTrans;
  bool IsTriggerInOrder = false;
  std::vector<Ref<SceneObject>> msgTargetGOs;
  std::string msgName = "ActionStart";
  float distance = 50;  // UI units
  Ref<Transform> checkPoint;
  bool ShowGuide = true;
  GameObjectEvent triggerEvent;
  MyMessage finMsg;
  Ref<DragItem> parentDragItem;
  bool isActive = false;

  void ContinueCtrl();
  void AddPoint();
  // Targets still to reach, leaving out the one whose reaction is running.
  bool HasTargetsLeft() const;
  // Whether the item's way home finishes it: no target left, where the target of a running reaction
  // still counts unless that reaction is handing the item back (`ContinueCtrl`). A reaction that
  // sends the item home instead (a wrong drop) leaves it unfinished.
  bool BackHomeFinishes() const;

  void OnFirstFrame() override;
  void OnFrame() override { Watch(); }

  static void Register();

 protected:
  virtual void Watch();
  virtual void SetActive();
  void ActionStart(int index);
  // The index of the first target within reach (by the in-order rule), or -1.
  int FindReach() const;
  // The target whose reaction is running: not re-armed toward, removed once its reaction returns.
  Ref<Transform> reaching_;
  bool handingBack_ = false;

 private:
  void Setdeactive() { isActive = false; }
};
