#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"

// A row of pictures of which one shows; each visit of the spoon steps to the next.
class ShaoZiDisplaySteps : public DragItemAnimLauncher {
 public:
  std::vector<Ref<SceneObject>> displayArray;
  int index = 0;
  CallbackList<> finEvent;

  void OnCreated() override;
  void AddScore();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

 protected:
  // The spoon takes no presses while it is at the bowl or the mouth.
  static void StopTouches(SceneObject* spoon, bool stop);
};
