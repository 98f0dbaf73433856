#pragma once
#include "src/core/EngineUse.h"

// Springs its object a moment after the progress bar above it reports a value change.
class ProgressBarAnim : public Component {
 public:
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Play();
  void Finish();

  static void Register();
};
