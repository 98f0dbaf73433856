#pragma once
#include "src/core/EngineUse.h"

// Editor-bound Play and End of the panel on the same object.
class ViewController : public Component {
 public:
  void Play();
  void End();

  static void Register();
};
