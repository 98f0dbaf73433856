#pragma once
#include <string>

#include "src/core/EngineUse.h"

// Switches on the direct child that serves the edition and brand.
class MoreGamePackDisplay : public Component {
 public:
  // The child's name for the current edition and brand; empty for none.
  static std::string ChildName();
  void OnFirstFrame() override;
  static void Register();
};
