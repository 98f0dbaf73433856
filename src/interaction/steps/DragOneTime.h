#pragma once
#include "engine/tween/Tween.h"
#include "src/interaction/steps/UIInteractiveItem.h"

class UIDragFSM;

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
