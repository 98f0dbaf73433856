#pragma once
#include "src/core/EngineUse.h"

// Base of every sequenced step. A step placed on a child of a sequencer acts on the sequencer's
// object, one on the sequencer's own object acts on its parent (see This).
class UIInteractiveItem : public Component {
 public:
  Ref<SceneObject> InteractiveItem;

  virtual void Init() {}
  virtual void SetEnable(bool value) { SetEnabled(value); }
  virtual void Play() { SetEnable(true); }
  // The step is done: the sequencer running it moves on. A call from a step that is not running
  // (a stale delayed call, a nested repeat) changes nothing.
  virtual void NextStep();

  // The object the step acts on, worked out once and kept in InteractiveItem.
  SceneObject* This();

  static void Register();
};

// A step that can call a method by name on a receiver (reached by scene wiring).
class UIInteractiveTriggerItem : public UIInteractiveItem {
 public:
  Ref<SceneObject> triggerGO;
  std::string triggerEventName = "Play";

  virtual void SendEvent();

  static void Register();
};
