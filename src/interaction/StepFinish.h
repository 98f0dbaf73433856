#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/core/TypedEvents.h"

class ItemFinish;
class TriggerActivation;

// Counts the targets of the game part beside it; 1.5 s after the last is done the step finishes.
class StepFinish : public Component {
 public:
  std::vector<Ref<ItemFinish>> items;
  MyMessage finishMessage;
  CallbackList<> finishEvent;
  CallbackList<> checkEvent;

  void FinishCheck();
  void Finish();

  // Gathers the targets once every object of the scene is up.
  void OnFirstFrame() override;

  static void Register();
};

// One target: done the first time something activates its trigger area.
class ItemFinish : public Component {
 public:
  Ref<StepFinish> stepFinish;
  bool isFinish = false;
  CallbackList<Vec3, SceneObject*> TriggerEvent;
  float delayTime = 0;

  void Init(StepFinish* value) { stepFinish.Reset(value); }

  void OnCreated() override;

  static void Register();

 private:
  void OnTrigger(Vec3 position, SceneObject* by);
};

// A companion of each draggable item: a particle hint while it is idle, off while it is dragged.
class RepeatedlyDragItem : public Component {
 public:
  bool isFinish = false;
  MyMessage actionMessage;

  void Play() {}
  void AnimPlay();
  void AnimStop();

  void OnCreated() override;

  static void Register();

 private:
  static constexpr uint64_t kReplayTag = 1;
};

// A target that opens in two halves a while after it is activated.
class CutOpen : public Component {
 public:
  Ref<TriggerActivation> triggerActivation;
  Ref<Transform> left;
  Ref<Transform> right;
  MyMessage finishMessage;

  void Play();
  void AnimPlay() { Play(); }

  void OnFirstFrame() override;

  static void Register();
};

// A target that swaps one set of pictures for another when its trigger area is activated.
class DisplayChangeWithTrigger : public Component {
 public:
  std::vector<Ref<Transform>> tranArray1;
  std::vector<Ref<Transform>> tranArray2;

  void EditorInit();

  void OnCreated() override;

  static void Register();
};

void RegisterMultiTargetSteps();
