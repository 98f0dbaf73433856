#pragma once
#include <string>

#include "src/core/EngineUse.h"

// Gives a button, or an object with a PointerDown, its click sound.
class MyButtonSound : public Component {
 public:
  std::string soundName = "click_btn";

  void OnFirstFrame() override;
  // 0.1 s after the first frame, so the object's own set-up has run.
  void InitInvoke();

  static void Register();
};
