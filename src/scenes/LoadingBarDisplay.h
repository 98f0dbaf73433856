#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/EngineUse.h"

// The generic loading panel's bar: the running load's progress, spread over the minimum hold so the
// bar fills while the child waits.
class LoadingBarDisplay : public Component {
 public:
  Ref<Image> fill;  // filled image, 0 to 1
  Ref<Text> text;   // the percentage

  void OnEnabled() override;
  void OnFrame() override;

  static void Register();

 private:
  void Show(float value);
  int shownPercent_ = -1;
};
