#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/interaction/PointerWorld.h"

namespace engine {
class Canvas;
}
class ItemActionTrigger;

// The item a child picks up and drags. Armed (Play), a press lifts it above the UI and it follows
// the finger; its action trigger (on a child) finds its targets; after the last one it goes home and
// finishes (finMsg, finEvent). One that stays where it is let go rests wholly on the screen, and
// goes home instead where something else (a button) would take a press on it.
class DragItem : public Component {
 public:
  Ref<Transform> UIIcon;
  Ref<Transform> DragImage;
  bool AutoPlay = false;
  bool AutoBackWhenCancel = true;
  Vec3 defPos;
  bool ShakeWhenDisable = true;
  CallbackList<> disableEvent;
  bool MarkWhenFinish = false;
  bool MarkWhenCall = false;
  Ref<Transform> mark;
  float backHomeTime = 0.2f;
  bool isActive = false;
  bool isPickUp = false;
  bool isInAction = false;
  CallbackList<> ChildActionStartEvent;
  CallbackList<> ChildActionStopEvent;
  Ref<Transform> oldParent;
  bool autoCloseMousePos = true;
  Vec3 touchOffsetPos;
  bool oneTimeOneDrag = false;
  // An item is carried: the finger that lifted one last (kept for the run, InteractionState) is down.
  static bool oneItemDraging();
  bool ChangeTopCanvasWhenDrag = true;
  std::vector<Ref<engine::Canvas>> m_changeOrderCanvasList;
  bool HideUIWhenDrag = false;
  MyMessage finMsg;
  CallbackList<> finEvent;
  bool isFinish = false;
  int lastSiblingIndex = 0;
  bool isBackHomeAniming = false;

  bool UseMark() const { return MarkWhenFinish || MarkWhenCall; }
  const std::vector<Ref<engine::Canvas>>& changeOrderCanvasList();
  // The first action trigger's targets; none without a trigger.
  std::vector<Ref<Transform>>* targetTrans();
  void SetTargetTrans(const std::vector<Ref<Transform>>& targets);
  ItemActionTrigger* Trigger() const;
  // The finger that carries it (the one that lifted it last).
  const HeldPointer& Finger() const { return finger_; }

  void Play();
  void PlayNext();
  void ContinueCtrl();
  void BackHome();
  void BackHomeImmediate() { BackHomeSetting(0); }
  void MoveTo(Transform* target, float duration, bool AlignedCheckPoint);
  void ActionStart();
  void ActionEnd() { isInAction = false; }
  void ChangeTarget(Transform* target);
  void ChangeTarget(const std::vector<Transform*>& targets);
  void RemoveTarget(Transform* target);
  void ChangeParent(Transform* parentNew);
  void ShowMark();
  void ShowMark(Vec3 startPos);
  void ShowGuide();
  void ShowGuideLoop();
  void HideGuideLoop();

  void OnFirstFrame() override { StartSetting(); }
  void OnFrame() override;

  static void Register();

 protected:
  virtual void StartSetting();
  virtual void DragStart();
  virtual void BackHomeSetting(float duration);
  // Exactly one press handler is bound, however often it is asked for.
  void BindPress();
  void UnbindPress();
  engine::Canvas* OwnCanvas();
  void ShowIcon();

 private:
  void DragEnd();
  // The way home itself, presses off until it has arrived.
  void MoveHome(float duration);
  void FadeMarkInLater();
  ListenerId pressListener_ = 0;
  HeldPointer finger_;
};
