#pragma once
#include "src/core/EngineUse.h"

// The rate button: the comment report, then the store's rating page.
class LikeBtn : public Component {
 public:
  static void Click();
  static void Click2();
  void OnFirstFrame() override;
  static void Register();
};
