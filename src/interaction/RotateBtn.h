#pragma once
#include <vector>

#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/interaction/InteractionEvents.h"

namespace engine {
class ParticleSystem;
}

// A knob dragged around a centre at its starting radius; it reports its angle: 0 straight below the
// centre, 90 to its right, -90 to its left, -180 above.
class RotateBtn : public Component, public PressHandler, public ReleaseHandler {
 public:
  Ref<Transform> Center;
  bool startMove = false;
  float distance = 0;
  float angle = 0;
  FloatEvent onValueChanged;

  void ResetPos();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPress(PointerEventData& data) override;
  void OnRelease(PointerEventData& data) override;
};

// A rub area: each small movement of the pointer over it (at most ten a second) is one turn of a
// screw or crank; ten turns per unit of durationTime finish it. Of several fingers over it the first
// turns it; another one takes over only when that one has left.
class RotatingTouchControl : public Component, public PointerEnterHandler, public PointerExitHandler {
 public:
  FloatEvent ValueChangeEvent;
  MyMessage finMsg;
  CallbackList<> finEvent;
  float durationTime = 1;
  float completion = 0;
  bool isFinish = false;
  bool startCheck = false;
  float lastCheckTime = 0;
  Vec3 lastTouchPos;
  Ref<ParticleSystem> particle;
  Ref<Transform> rotateItem;
  float ItemRotateAngle = -10;
  bool ShowProgressBar = true;

  void Play();
  void Finish();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 private:
  void Turn();
  // Where the turning finger is now; false when it is no longer tracked.
  bool TurningPointer(Vec3& screen);
  bool loggedNoBar_ = false;
  std::vector<int> over_;  // the pointers over the area, in the order they came
};

// Cross-fades two pictures by the completion of the rub area on its object.
class RotatingTouchValueEvent : public Component {
 public:
  Ref<Transform> ToHideItem;
  Ref<Transform> ToShowItem;
  CallbackList<> finEvent;

  void Play() {}
  void Finish() { finEvent.Invoke(); }

  void OnFirstFrame() override;
};

// A stirring area: pressed, the pivot follows the finger that pressed it around; every turn of more
// than 30 degrees (at most ten a second) is one step. Other fingers neither stir nor end the stir.
class RotatingTouchControl2 : public Component {
 public:
  FloatEvent ValueChangeEvent;
  MyMessage finMsg;
  float durationTime = 1;
  float completion = 0;
  bool isFinish = false;
  bool startCheck = false;
  float lastCheckTime = 0;
  Vec3 lastTouchAngle;
  Ref<ParticleSystem> particle;
  Ref<Transform> rotateItem;
  float ItemRotateAngle = -10;
  Ref<Transform> touchArea;
  Ref<Transform> touchRotate;
  Ref<Transform> guideArrow;
  float lastSoundTime = 0;

  void Play();
  void Finish();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Step();
  // The pointer that pressed the area (-1 the mouse) and whether it is still down, where.
  bool StirringPointer(Vec3& screen) const;
  int stirrer_ = -1;
};

// A named position marker.
class TargetPos : public Component {
 public:
  bool Auto2Root = false;
  float radius = 0.2f;
  bool alwaysDisplay = false;

  static SceneObject* CreateTargetPosGO();
  static Transform* CreateNewTran(const std::string& name, Transform* parent);

  void OnCreated() override;
};

// Holds the food picture a mouth is eating; the scene binds Play, ChangeFoodImage and Finish.
class EatFoodMouthCtrl : public Component {
 public:
  // An ImageChange of the dress-up floor; only whether it is set matters here.
  Ref<Component> foodImage;
  float eatTime = 2;
  float eatStartTime = 0;
  CallbackList<> eatStartEvent;
  CallbackList<> fin1TimeEvent;
  bool isPlaying = false;
  CallbackList<> finEvent;

  void Play() { isPlaying = true; }
  void ChangeFoodImage(Component* value);
  void Finish() { finEvent.Invoke(); }
  void Finish1Time() { fin1TimeEvent.Invoke(); }

  void OnFirstFrame() override { isPlaying = true; }
  void OnFrame() override;
};

void RegisterRotationControls();
