#pragma once
#include "src/core/EngineUse.h"

// Photo mode's own decoration (a viewfinder's corners, the strips of its frame): a photo leaves out
// what is drawn under the object that carries it, as it leaves out the buttons.
class NotInPhoto : public Component {
 public:
  static void Register();
};
