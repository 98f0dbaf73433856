#pragma once
#include <functional>

#include "src/core/EngineUse.h"

// The reward-star flight shared by MarkDisplayEffect and MarkDisplayEffect2: up to three stars pop
// up at start, spin and fly into target, with sounds. schedule runs an action after a delay.
struct StarFlight {
  using Schedule = std::function<void(float delay, std::function<void()> action)>;
  // Stars go under root; the start is taken now, the target's place when they leave for it.
  static void Fly(SceneObject* prefab, Transform* root, Vec3 start, Transform* target, int starCount,
                  const Schedule& schedule);
};
