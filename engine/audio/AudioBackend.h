#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;

enum class VoiceKind { OneShot, Loop, Source };

// One sound to start: volumes arrive already multiplied out (request, group, master, flags).
struct VoiceRequest {
  std::shared_ptr<AudioClip> clip;
  std::string group;  // the sound group's name; empty for audio sources
  VoiceKind kind = VoiceKind::OneShot;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

// Where sounds go: the window's mixer, or the silent recorder of headless runs.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // 0 when it cannot play (no free voice, a clip it cannot decode).
  virtual VoiceId Play(const VoiceRequest& request) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;

  // One background music at a time.
  virtual void PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;

  // Once per frame.
  virtual void Update() {}
};

}  // namespace engine
