#pragma once
#include "src/core/EngineUse.h"

// The finish button under the dress-up system: appears from the third change of any type, and a
// press finishes the activity.
class DressUpFinishBtn : public Component {
 public:
  int count = 0;
  bool isShow = false;

  void OnFirstFrame() override;
  static void Register();

 private:
  void OnChange();
};
