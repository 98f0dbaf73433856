#pragma once
#include "engine/object/Component.h"

namespace engine {

// Clips the object's children to its rectangle, for drawing and for pointer rays. With
// showMaskGraphic off, the object's own graphic is not drawn.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
  static void Register();
};

// Clips the object's children to its rectangle, for drawing and rays, and never draws anything itself.
class RectMask : public Component {
 public:
  static void Register();
};

}  // namespace engine
