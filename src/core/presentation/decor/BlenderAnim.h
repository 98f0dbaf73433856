#pragma once
#include "src/core/EngineUse.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

// Keeps a slot upright under a turning parent, after all other per-frame work.
class BlenderAnim : public Component {
 public:
  Ref<Transform> UnRotateSlot;
  Ref<ViewItemDisplay> jiaoBanBangView;

  void OnAfterFrame() override;
  void Show();
  void Hide();

  static void Register();
};
