#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// Follows a target in the plane, keeping its own depth: an eased move restarted every frame that
// lasts as many seconds as the distance, so the lag grows with the distance.
class SWSimpleCameraFollow : public Component {
 public:
  Ref<Transform> target;
  Vec3 startPos;
  Vec3 targetPos;  // not read
  bool animMove = true;
  Tween tweener;
  bool isPlaying = true;

  void OnCreated() override { startPos = GetTransform()->Position(); }
  void OnFrame() override;
  // Jumps onto the new target and pauses following for 0.1 s.
  void ChangeTarget(Transform* targetNew);

  static void Register();
};
