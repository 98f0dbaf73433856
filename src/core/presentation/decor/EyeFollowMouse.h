#pragma once
#include "engine/ui/Canvas.h"
#include "src/core/EngineUse.h"

// A pupil that looks towards the held finger, jumping to the rim of its reach, and back to rest
// when the finger lifts. A finger within 30 canvas units of the pupil moves nothing.
class EyeFollowMouse : public Component {
 public:
  float xMin = 0;  // not read
  float xMax = 0;
  float yMin = 0;  // not read
  float yMax = 0;
  Vec2 defsultPos;
  Ref<Canvas> canvas;

  static constexpr float kDeadZone = 30;

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();
};
