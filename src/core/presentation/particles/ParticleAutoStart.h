#pragma once
#include "engine/ui/Canvas.h"
#include "src/core/EngineUse.h"

// Plays its effect when it starts and keeps the effect's sorting order at the enclosing canvas's.
class ParticleAutoStart : public Component {
 public:
  bool layerInherit = false;
  Ref<Canvas> canvasParent;
  int layerIndex = -1;  // the order last applied

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();

 private:
  void ApplyCanvasOrder();
};
