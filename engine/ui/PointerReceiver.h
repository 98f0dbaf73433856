#pragma once
#include "engine/object/Component.h"

namespace engine {

// On a canvas object: the canvas's graphics take pointer rays. A nested canvas needs its own.
class PointerReceiver : public Component {
 public:
  // Graphics seen from behind (turned more than 90 degrees) let rays through.
  bool ignoreReversedGraphics = true;
  static void Register();
};

}  // namespace engine
