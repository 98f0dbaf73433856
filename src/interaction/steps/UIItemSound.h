/*
 * A step that plays one named sound as it passes.
 */
#pragma once
#include <string>

#include "src/interaction/steps/UIInteractiveItem.h"

class UIItemSound : public UIInteractiveItem {
 public:
  std::string soundName;
  void Play() override;
  static void Register();
};
