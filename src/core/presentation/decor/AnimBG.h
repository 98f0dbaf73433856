#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// A parade: the items walk from startPos to endPos one after another, evenly spaced, forever.
class AnimBG : public Component {
 public:
  std::vector<Ref<Transform>> items;
  Ref<Transform> startPos;
  Ref<Transform> endPos;
  float moveTime = 5;
  Ref<Transform> target;  // not read

  void OnFirstFrame() override;
  void ItemPlay(int itemIndex, float delay);
  void Play() {}

  static void Register();
};
