#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "src/core/EngineUse.h"

// Plays BGMusic as the background music when the scene starts.
class PlayBGMusic : public Component {
 public:
  std::shared_ptr<AudioClip> BGMusic;

  void OnFirstFrame() override;

  static void Register();
};
