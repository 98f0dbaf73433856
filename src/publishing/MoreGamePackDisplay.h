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

// The start view's more-games part: the game centre's button, or the domestic animated button.
class StartViewMoreGameDisplay : public Component {
 public:
  void OnFirstFrame() override;
  static void Register();
};

class OppoGameDisplay2 : public Component {
 public:
  Ref<SceneObject> oppoGO;
  Ref<SceneObject> hideGO;
  void OnFirstFrame() override;
  static void Register();
};
