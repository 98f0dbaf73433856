#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyTriggerCheck.h"
#include "src/interaction/lists/PulledCopy.h"

// A copy pulled out of a list cell. It follows the finger; touching a target's trigger area activates
// it and removes the copy; lifting the finger elsewhere flies it back, fades it and removes it.
class DragBtn : public PulledCopy<DragBtn, &InteractionState::ActiveDragBtns> {
 public:
  MyTriggerCheck myTriggerCheck;
  bool showGuide = false;

  static std::vector<Ref<DragBtn>>& ActiveDragBtns() { return live(); }

  void SetActive();
  void Cancel();

  void OnCreated() override;
  void OnFrame() override;

  static void Register();

 private:
  void InTrigger(Vec3 position, SceneObject* touched);
  void DestorySelf();
  bool returning_ = false;
};
