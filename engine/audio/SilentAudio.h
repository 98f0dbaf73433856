#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// What the silent backend heard, in order.
struct AudioEvent {
  enum class Kind { Play, Stop, Volume, MusicPlay, MusicStop, MusicPause, MusicResume, MusicVolume };
  Kind kind = Kind::Play;
  VoiceKind voiceKind = VoiceKind::OneShot;
  std::string group;  // sound group, empty for audio sources and music
  std::string clip;   // clip name
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  VoiceId voice = 0;
  double gameTime = 0;
  double realTime = 0;
};

// The backend of headless runs: plays nothing, keeps time like a real mixer (voices end after
// their clip's length in real time) and records every request for tests.
class SilentAudio : public AudioBackend {
 public:
  VoiceId Play(const VoiceRequest& request) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) override;
  void StopMusic() override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void SetMusicVolume(float volume) override;

  // The most recent events, oldest first; the oldest go beyond kMaxEvents.
  const std::deque<AudioEvent>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  // Starts of a sound group (one-shots and loops).
  int PlayCount(std::string_view group) const;
  std::vector<const AudioEvent*> EventsOf(AudioEvent::Kind kind) const;
  // Plays started, in order, as group names (clip names for audio sources).
  std::vector<std::string> PlayedNames() const;
  int PlayingCount() const;
  int PlayingCount(std::string_view group) const;
  // Music state as the device would have it.
  const std::string& MusicClip() const { return musicClip_; }
  bool MusicPlaying() const { return musicPlaying_ && !musicPaused_; }
  bool MusicPaused() const { return musicPaused_; }
  float MusicVolume() const { return musicVolume_; }

  static constexpr size_t kMaxEvents = 4096;

 private:
  struct Voice {
    std::string group;
    double endsAt = 0;  // real time; loops never end
    bool loop = false;
  };
  void Record(AudioEvent e);
  // A music event about the current music clip.
  void RecordMusic(AudioEvent::Kind kind, float volume = 1);
  void Prune();
  std::deque<AudioEvent> events_;
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  std::string musicClip_;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1;
};

}  // namespace engine
