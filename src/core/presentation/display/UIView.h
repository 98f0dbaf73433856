#pragma once
#include "src/core/EngineUse.h"

// Registers one panel per scene, so any code can hide it and show it again.
class UIView : public Component {
 public:
  bool IsInstance = true;

  // The last one created with IsInstance set, while it lives.
  static UIView* Instance();
  // Show or Hide of the registered panel's ViewDisplay; nothing without one.
  static void Show();
  static void Hide();
  void SelfShow();
  void SelfHide();

  void OnCreated() override;

  static void Register();

 private:
  static inline Ref<UIView> instance;
};
