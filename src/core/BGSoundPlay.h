#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "src/core/EngineUse.h"

// A scene's background music, with stop, pause and resume for scenes and buttons.
class BGSoundPlay : public Component {
 public:
  std::shared_ptr<AudioClip> BGMusic;

  void OnFirstFrame() override;
  // Replaces what plays.
  void Play();
  void Stop();
  void Pause();
  void Resume();

  static void Register();
};
