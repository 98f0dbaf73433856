#pragma once
#include <string>

#include "engine/tween/Tween.h"
#include "src/core/Direction.h"
#include "src/core/MyMessage.h"
#include "src/interaction/GuideInfo.h"
#include "src/interaction/UIInteractiveItem.h"

class UIDragFSM;
class UIInteractiveManager;

// Fades the step's object out in 0.2 s, then moves on; turned off mid-fade, the fade completes at once.
class UIItemFade : public UIInteractiveItem {
 public:
  float time = 0.5f;  // scene data; the fade takes 0.2 s
  Tween tweener;
  void SetEnable(bool value) override;
  static void Register();
};

// Moves on at once; its scale settings are scene data.
class UIItemScale : public UIInteractiveItem {
 public:
  Vec2 ScaleOld{1, 1};
  Vec2 ScaleNew{1, 1};
  float Time = 0.2f;
  Ease ease = Ease::Linear;
  bool ImmediateFinish = false;
  void Play() override;
  static void Register();
};

class UIItemSound : public UIInteractiveItem {
 public:
  std::string soundName;
  void Play() override;
  static void Register();
};

// Moves the step's object to local zero in 0.2 s, then moves on.
class UIPosReset : public UIInteractiveItem {
 public:
  Tween tweener;
  void SetEnable(bool value) override;
  static void Register();
};

// Moves on delayTime seconds after it is played (a delayed call that dies with the object).
class DelayOneTime : public UIInteractiveItem {
 public:
  float delayTime = 1;
  void Play() override;
  void NextStep() override { UIInteractiveItem::NextStep(); }
  static void Register();
};

// Carries a receiver and a name but sends nothing; moves on at once.
class SendEventOneTime : public UIInteractiveItem {
 public:
  Ref<SceneObject> triggerGO;
  std::string eventName = "Play";
  void Play() override;
  static void Register();
};

class SendMessageOneTime : public UIInteractiveItem {
 public:
  MyMessage myMessage;
  void Play() override;
  static void Register();
};

// Sends its message when turned on and waits for GoOn.
class CallExternalMethod : public UIInteractiveItem {
 public:
  MyMessage messageInfo;
  void SetEnable(bool value) override;
  void GoOn() { NextStep(); }
  static void Register();
};

// Finishes one sequence, plays another, and moves its own on.
class ItemRelay : public UIInteractiveItem {
 public:
  Ref<SceneObject> endItem;
  Ref<SceneObject> startItem;
  void SetEnable(bool value) override;
  static void Register();
};

// Waits for a tap on the step's object; replays its hint after 5 s without one.
class ClickOneTime : public UIInteractiveItem {
 public:
  bool IsPointerDown = false;
  bool isClicked = false;
  bool oneTimeFinish = true;
  MyMessage clickEvent;
  bool isActivationManager = false;
  Ref<UIInteractiveManager> manager;
  float lastClickTime = 1;
  GuideInfo guideInfo;

  void Init() override;
  void SetEnable(bool value) override;
  void PointerDownEvent();
  void OnFrame() override;
  static void Register();

 private:
  void Listen(bool on);
  uint64_t listenTag_ = 0;
};

// The child drags the step's object onto a spot; it snaps there and the step moves on.
class DragOneTime : public UIInteractiveItem {
 public:
  Ref<SceneObject> targetPosGO;
  float targetDistance = 0;  // world units; 0 or less: the target's width in canvas units, scaled
  Ref<UIDragFSM> dragFSM;
  Tween tweener;
  bool CanUsed = true;

  void Init() override;
  void SetEnable(bool value) override;
  void OnFrame() override;
  static void Register();

 private:
  bool warnedNoTarget_ = false;
};

// Restarts the path animation of its object and moves on after the path's duration.
class PathMove : public UIInteractiveItem {
 public:
  float duration = -1;
  void Init() override;
  void SetEnable(bool value) override;
  void NextStep() override { UIInteractiveItem::NextStep(); }
  static void Register();
};

// Moves the step's object off the screen (isOut) or in from off the screen, then moves on.
class MoveOutScreen : public UIInteractiveItem {
 public:
  Direction direction = Direction::Right;
  bool isOut = true;
  void SetEnable(bool value) override;
  static void Register();
};

// Plays a copy of an effect template at the step's object, then moves on.
class ParticleDisplay : public UIInteractiveItem {
 public:
  Ref<SceneObject> prefab;
  void SetEnable(bool value) override;
  static void Register();
};
