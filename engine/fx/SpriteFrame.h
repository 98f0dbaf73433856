#pragma once
#include "engine/base/Math.h"

namespace engine {

class Component;
class RenderContext;
class Sprite;

// Draws a frame of an animation player: over its object's rectangle on UI objects, else the
// sprite at its own size with its pivot on the object's position. Nothing without a sprite.
void DrawFrame(RenderContext& ctx, const Component* player, const Sprite* sprite, Color color, bool flipX);

}  // namespace engine
