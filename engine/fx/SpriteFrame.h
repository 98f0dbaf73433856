#pragma once
#include "engine/base/Math.h"

namespace engine {

class Component;
class Sprite;

// Where a frame of an animation player goes: over its object's rectangle on UI objects, else the
// sprite at its own size with its pivot on the object's position.
bool FrameCorners(const Component* player, const Sprite* sprite, Vec3 out[4]);

}  // namespace engine
