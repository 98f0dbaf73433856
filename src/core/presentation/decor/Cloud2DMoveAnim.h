#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// A cloud crossing the screen from just off one edge to just off the other, forever; the first
// crossing starts where it stands and takes only its share of the crossing time.
class Cloud2DMoveAnim : public Component {
 public:
  float durationMin = 15;
  float durationMax = 15;
  bool AutoStart = true;
  bool Left2Right = true;
  Vec3 leftPos;
  Vec3 rightPos;
  Tween tweener;

  void OnFirstFrame() override;
  // A crossing from here; a running one ends first, without its completion.
  void Play();

  static void Register();
};
