#pragma once
#include <limits>
#include <string>

#include "src/core/EngineUse.h"

// A sound at each pick-up of the drag item beside it, at most once per interval.
class DragItemSound : public Component {
 public:
  std::string soundName;
  float intervalTime = 0.5f;
  void SoundPlay();
  void SoundStop();
  void OnFirstFrame() override;
  static void Register();

 private:
  float lastSoundTime = std::numeric_limits<float>::lowest();
};
