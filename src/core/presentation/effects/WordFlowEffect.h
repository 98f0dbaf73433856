#pragma once
#include <string>

#include "src/core/EngineUse.h"

// A praise or fail word: it moves from startPos to endPos with its sounds, then fades.
class WordFlowEffect : public Component {
 public:
  Ref<Transform> MoveItem;
  Ref<Transform> startPos;
  Ref<Transform> endPos;
  std::string soundName = "good";
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Play();
  void Finish();

  static void Register();
};
