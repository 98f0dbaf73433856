#pragma once
#include "src/core/EngineUse.h"

// A trickling stream: one random child shows, fades in at rest, then after a pause slides 50 units
// down and fades out, and starts over.
class LinYuShuiZhuAnim : public Component {
 public:
  Ref<Transform> moveItem;
  CallbackList<> finEvent;

  void OnFirstFrame() override { Play(); }
  void Play();
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
