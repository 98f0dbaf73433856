#pragma once
#include <limits>
#include <string>
#include <vector>

#include "src/core/MyMessage.h"
#include "src/interaction/InteractionEvents.h"

class ViewItemDisplay;

// Springs its item every 3 s while no finger is down: the item asks to be picked up.
class DragItemGuide : public Component {
 public:
  bool isActive = true;
  CallbackList<> finEvent;
  void Play();
  void Finish() { finEvent.Invoke(); }
  void OnFrame() override;
  static void Register();
};

// Keeps its object inside the rectangle of two corner markers.
class DragItemRangeArea : public Component {
 public:
  Ref<Transform> leftTop;
  Ref<Transform> rightBottom;
  void Play() {}
  void OnAfterFrame() override;
  static void Register();
};

// Jiggles a picture out and back twice, with two rub sounds.
class DragItemRub : public Component {
 public:
  Ref<UIRect> displayTran;
  void AnimPlay();
  static void Register();
};

// A sound at each pick-up of the drag item beside it, at most once per interval.
class DragItemSound : public Component {
 public:
  std::string soundName;
  float intervalTime = 0.5f;
  void SoundPlay();
  void SoundStop();
  void OnFirstFrame() override;
  static void Register();

 private:
  float lastSoundTime = std::numeric_limits<float>::lowest();
};

// Scene data only.
class DragItemToTarget : public Component {
 public:
  Ref<SceneObject> DragItemGO;
  Ref<SceneObject> TargetGO;
  std::vector<Ref<Transform>> TargetGOs;
  Ref<SceneObject> particlePrefab;
  static void Register();
};

// A tool used once per pick-up: it snaps onto its trigger point, acts, and goes home (or away).
class DragItemTrigger1Time : public Component {
 public:
  bool IsDestoryWhenFinish = false;
  MyMessage actionMsg;
  CallbackList<> triggerEvent;
  Ref<Transform> triggerPos;
  void Play();
  void Action();
  void ShowGuideLoop();
  void HideGuideLoop();
  static void Register();
};

// A check stub: nothing happens.
class DragToTrigger : public Component {
 public:
  Ref<Transform> Point;
  bool isDraging = false;
  unsigned castLayerMask = 0;
  void TriggerCheck() {}
  void TriggerCheck(Vec3) {}
  static void Register();
};

// Progress by repeated contacts: ten calls of FloatValueAdd reveal or remove a picture and move
// the drag steps' sequencer on twice. Calls after the value reached 1 are ignored.
class DragWithFloatValue : public Component {
 public:
  Ref<Transform> UI;
  Ref<Transform> targetItem;
  bool isToDisplay = false;
  bool changeDisplayWhenStart = true;
  MyMessage finMsg;
  CallbackList<> finEvent;
  float finMsgDelayTime = 2;
  FloatEvent valueChangeEvent;
  Ref<SceneObject> triggerActivation;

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

// Bursts at its first press or pointer entry: shrinks, vanishes, effect, sound, message.
class ClickBoom : public Component {
 public:
  Ref<SceneObject> effectPrefab;
  std::string soundName;
  MyMessage finMessage;
  void OnFirstFrame() override;
  static void Register();

 private:
  void Boom();
  bool isTrigger = false;
};

// A position marker.
class Mark : public Component {
 public:
  static void Register();
};

// Base of reactions to the carry items' "PickUp" and "PickDown".
class PickUpItemAnimBase : public Component {
 public:
  virtual void PickUp() { Log::Info("PickUp"); }
  virtual void PickDown() { Log::Info("PickDown"); }
  void Play() {}
  static void Register();
};

// Test launcher: the object moves to a pose and back, then its drag item goes home and finishes.
class AnimTest : public Component {
 public:
  Ref<Transform> target;
  Ref<Transform> pos1;
  void AnimPlay(SceneObject* targetGO);
  static void Register();
};
