#pragma once
#include "src/interaction/drags/DragItemAnimLauncher.h"

// The hammer's drop animation on a ghost: the hammer goes into the slot, swings, knocks the ghost out
// at 0.4 s and is handed back at 0.6 s.
class GhostChuiZiAnim : public DragItemAnimLauncher {
 public:
  Ref<Transform> slot;
  Ref<SceneObject> xingXingGO;  // stars over the hit ghost
  CallbackList<> finEvent;

  static constexpr int kHammerOrder = 95;  // above the ghosts

  void OnCreated() override;
  void AnimPlay(SceneObject* targetGO) override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
