#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

class ItemFinish;

// Counts the targets of the game part beside it; 1.5 s after the last is done the step finishes.
class StepFinish : public Component {
 public:
  std::vector<Ref<ItemFinish>> items;
  MyMessage finishMessage;
  CallbackList<> finishEvent;
  CallbackList<> checkEvent;

  void FinishCheck();
  void Finish();

  // Gathers the targets once every object of the scene is up.
  void OnFirstFrame() override;

  static void Register();
};
