#pragma once
#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

// A companion of each draggable item: a particle hint while it is idle, off while it is dragged.
class RepeatedlyDragItem : public Component {
 public:
  bool isFinish = false;
  MyMessage actionMessage;

  void Play() {}
  void AnimPlay();
  void AnimStop();

  void OnCreated() override;

  static void Register();

 private:
  static constexpr uint64_t kReplayTag = 1;
};
