#pragma once
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/core/MyMessage.h"
#include "src/interaction/PointerWorld.h"
#include "src/interaction/steps/UIInteractiveItem.h"

class TriggerActivation;
namespace engine {
class Collider2D;
}

enum class FollowStartType { AutoStart = 0, ClickStart = 1 };

// A step in which the item sticks to the finger (the one that pressed it, or that pressed what began
// the step): carried until it comes near a place (place mode),
// or rubbed over trigger zones that answer each contact (zone mode). Let go, it rests wholly on the
// screen, or where it lay when the step began if something else would take a press on it there.
class FollowMouse : public UIInteractiveItem {
 public:
  Ref<SceneObject> targetPosGO;
  std::vector<Ref<Transform>> targetPosGOArray;
  float targetDistance = -1;
  FollowStartType followStartType = FollowStartType::AutoStart;
  MyMessage actionMessage;
  float actionWaitTime = 0;
  bool actionOneTimeDestory = false;
  MyMessage cancelMessage;
  bool NotCancel = false;
  bool positionResetWhenUntouch = false;
  bool oneTriggerOneTime = false;
  bool isTriggerCheck = false;
  Ref<Transform> Point;
  std::vector<Ref<Transform>> targetTriggers;
  unsigned castLayerMask = 0;
  float InTriggerWaitTime = 0;
  MyMessage InTriggerMessage;
  MyMessage OutTriggerMessage;
  bool useTriggerValue = false;
  float triggerDurationTime = 1;
  bool isEffectTop = false;
  Ref<SceneObject> triggerEffectPrefab;
  Ref<Transform> triggerExportPoint;
  float triggerEffectLife = 5;
  float triggerEffectCreateInterval = 0.5f;
  std::string triggerSound;
  bool ShakeWhenWait = false;
  Ref<SceneObject> dragEffect;
  CallbackList<> dragStartEvent;
  CallbackList<> dragEndEvent;
  MyMessage dragStartMsg;
  MyMessage dragEndMsg;
  bool isShowGuide = true;
  float checkDistance = 20;  // canvas units
  float triggerValue = 0;

  void Init() override;
  void SetEnable(bool value) override;
  void NextStep() override { UIInteractiveItem::NextStep(); }

  void Cancel() { cancelMessage.SendMessage(); }
  void TriggerCheck();
  void TriggerCheck(Vec3 position);
  void OnPointerDown();
  void AddPoint();
  SceneObject* AddTriggerActivation();

  // Reached by the component's own delayed calls.
  void ShowGuide();
  void StopTriggerSoundInvoke();
  void ActionEnd() { inAction = false; }

  bool IsDraging() const { return isDraging; }
  bool InAction() const { return inAction; }

  void OnFrame() override;
  static void Register();

 private:
  void DragStart();
  void DragEnd();
  void Action();
  void Contact(Vec3 position, TriggerActivation* zone);
  void PlaceCheck(Transform* item);

  bool isDraging = false;
  bool inAction = false;
  float lastSendTime = 0;
  float lastCreateTime = 0;
  Tween snapTween_;
  Vec3 lastPos;
  Vec3 home_;
  float lastClickTime = 1;
  bool warnedZone_ = false;
  std::vector<engine::Collider2D*> hits_;
  HeldPointer finger_;
};
