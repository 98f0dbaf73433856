#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {

// Plays one clip for its object; the sound stops when the object is disabled or destroyed.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;

  float Volume() const { return volume_; }
  // Also changes a sound already playing.
  void SetVolume(float volume);

  // From the start, replacing what it plays.
  void Play();
  void Stop();
  bool IsPlaying() const;

  void OnDisabled() override { Stop(); }

 private:
  float volume_ = 1;
  VoiceId voice_ = 0;
};

}  // namespace engine
