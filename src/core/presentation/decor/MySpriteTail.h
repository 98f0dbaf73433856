#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// A fading trail of copies of its image while it moves, at most one per interval; faded copies are
// reused.
class MySpriteTail : public Component {
 public:
  float interval = 0.05f;
  float duration = 0.5f;
  Ref<Transform> tailParent;  // the parent of its parent when unset
  std::vector<Ref<Transform>> tailItemList;
  std::vector<Ref<Transform>> tailItemUsingList;
  bool isPlaying = true;
  Vec3 lastPos;

  void OnFirstFrame() override;
  void OnFrame() override;
  void Play() { isPlaying = true; }
  // Ends the trail: every copy, free or fading, goes.
  void Stop();
  void CreateTail();

  static void Register();

 private:
  Transform* NewCopy();
};
