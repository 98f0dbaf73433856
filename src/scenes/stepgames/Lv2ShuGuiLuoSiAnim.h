#pragma once
#include "src/scenes/stepgames/LuoSiPiece.h"

class UIFrameAnim;

// Screwing in with a screwdriver drawn on the screw, with its turning frames.
class Lv2ShuGuiLuoSiAnim : public LuoSiPiece {
 public:
  Ref<Transform> slot;
  Ref<Transform> luoSiDao;
  Ref<UIFrameAnim> luoSiDaoAnim;

  void OnFirstFrame() override;
  void AnimPlay(SceneObject* targetGO) override { Drop(targetGO); }
  static void Register();

 protected:
  Views Kind() const override { return {true, 180, false, true, false, true}; }
  Transform* Slot() const override { return slot.Get(); }
  void ArrowStarted() override;
  void Arrived() override;
  void Turned() override;
  void Ending() override;
};
