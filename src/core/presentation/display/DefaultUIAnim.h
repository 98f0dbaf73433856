#pragma once
#include "engine/tween/UIAnimation.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/display/DisplayAnimType.h"

// The shared show and hide presets, each made on first use and read-only afterwards. Users that need
// other durations copy a preset first, so no display changes what another one plays.
class DefaultUIAnim {
 public:
  static constexpr float durationTime = 0.3f;

  static const UIAnimation& ScaleInAnim();
  static const UIAnimation& ScaleOutAnim();
  static const UIAnimation& MoveInAnim();
  static const UIAnimation& MoveInAnim2();
  static const UIAnimation& MoveOutAnim();
  static const UIAnimation& MoveOutAnim2();
  static const UIAnimation& ListMoveInRightAnim();
  static const UIAnimation& ListMoveOutRightAnim();
  static const UIAnimation& MoveUpInAnim();
  static const UIAnimation& MoveUpOutAnim();
  static const UIAnimation& MoveDownInAnim();
  static const UIAnimation& MoveDownOutAnim();
  static const UIAnimation& FadeInAnim();
  static const UIAnimation& FadeOutAnim();
  static const UIAnimation& FadeFastInAnim();
  static const UIAnimation& FadeFastOutAnim();

  // The show and hide presets of a display type; DIY (and unknown values) answer false.
  static bool PresetsOf(DisplayAnimType type, const UIAnimation*& in, const UIAnimation*& out);
};
