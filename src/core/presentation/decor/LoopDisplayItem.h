#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// A flip-book: one entry shows at a time, the next every `time` seconds, round and round.
class LoopDisplayItem : public Component {
 public:
  std::vector<Ref<Transform>> tranArray;  // its children when empty
  int currentIndex = 0;
  float time = 0.1f;

  void OnFirstFrame() override;
  void ShowNext();

  static void Register();
};
