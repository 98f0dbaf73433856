#pragma once
#include "src/scenes/stepgames/LuoSiPiece.h"

// Screwing in with a wrench (top view to side view).
class BanShouLuoSiAnim : public LuoSiPiece {
 public:
  Ref<Transform> dragItemRotateSlot;  // wiggles with the wrench
  Ref<Transform> dragItemSlot;

  void AnimPlay(SceneObject* targetGO) override { Drop(targetGO); }
  static void Register();

 protected:
  Views Kind() const override { return {true, 180, false, true, false, true}; }
  Transform* Slot() const override { return dragItemSlot.Get(); }
  void Turned() override;
};
