#pragma once
#include "src/core/Singleton.h"

// The scene's waiting overlay, shown and hidden at once through an item display on its object.
class WaitView : public Singleton<WaitView> {
 public:
  void Show();
  void Hide();

  static void Register();
};
