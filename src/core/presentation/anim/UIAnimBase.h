#pragma once
#include "src/core/EngineUse.h"

// A base for animated components: Init when it starts, then Play when autoStart is set.
class UIAnimBase : public Component {
 public:
  bool autoStart = true;

  void OnFirstFrame() override;
  virtual void Init() {}
  virtual void Play() {}

  static void Register();
};
