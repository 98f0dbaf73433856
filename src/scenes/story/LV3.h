#pragma once
#include <string>

#include "src/core/EngineUse.h"

// Story level 3, the building puzzle: finishes the level from the puzzle's next button.
class LV3 : public Component {
 public:
  std::string tongguan = "ok";
  Ref<SceneObject> FinishBtn;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void NextLevel();
  void ToMap();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
