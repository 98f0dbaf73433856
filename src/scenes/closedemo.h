#pragma once
#include "src/core/EngineUse.h"

// A button action that quits the app.
class closedemo : public Component {
 public:
  void CloseDemo();

  static void Register();
};
