#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class SilentAudio;

// Sound effects by group name, background music and the volumes and switches over them.
//
// A group "<name>" is assets/sounds/<name>.wav or .ogg, and/or every .wav and .ogg file of the
// folder assets/sounds/<name>/ (variations, in file-name order); assets/sounds/<name>.json may
// give the group's {"volume": v, "pitch": p}. Each play picks one variation from the engine's
// random source. A name with no sound logs one line the first time and plays nothing.
class Audio {
 public:
  // Plays a group once after delay seconds of game time (at once when 0).
  static void Play(std::string_view name, float delay = 0, float volume = 1);
  // Stops every playing instance of the group, its loop included.
  static void Stop(std::string_view name);
  // Starts the group looping unless it already loops.
  static void PlayLoop(std::string_view name, float volume = 1);
  static bool IsPlaying(std::string_view name);
  // Whether the name has a sound (without logging).
  static bool HasSound(std::string_view name);

  // Scales every effect (groups and audio sources), 0..1.
  static void SetMasterVolume(float volume);
  static float MasterVolume();
  // Effects on or off for the rest of the run.
  static void SetEffectsOn(bool on);
  static bool EffectsOn();

  // Background music, looping; the same clip already playing goes on undisturbed.
  static void PlayMusic(const std::shared_ptr<AudioClip>& clip);
  static void StopMusic();
  static void PauseMusic();
  static void ResumeMusic();
  static std::shared_ptr<AudioClip> MusicClip();
  static bool MusicPlaying();
  // Kept in the store under kMusicVolumeKey, 0..1.
  static void SetMusicVolume(float volume);
  static float MusicVolume();
  // Music on or off for the rest of the run; off keeps the music going, silent.
  static void SetMusicOn(bool on);
  static bool MusicOn();

  // Voices of audio sources.
  static VoiceId PlayClip(const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
  static void StopVoice(VoiceId voice);
  static bool IsVoicePlaying(VoiceId voice);
  static void SetVoiceVolume(VoiceId voice, float volume);

  // The backend of engines made from now on (the silent one unless a host chooses another).
  using BackendFactory = std::function<std::unique_ptr<AudioBackend>()>;
  static void SetBackendFactory(BackendFactory factory);
  static AudioBackend& Backend();
  // The silent backend's record, when that is the backend in use.
  static SilentAudio* Silent();

  // Once per frame (the module's hook): delayed plays that are due, finished voices.
  static void Update();

  static constexpr const char* kMusicVolumeKey = "engine.audio.musicVolume";
  // A group asked for every frame (a rubbing tool) keeps at most this many voices; more are dropped.
  static constexpr int kMaxVoicesPerGroup = 4;
  static constexpr int kMaxVoices = 32;
  static constexpr size_t kMaxDelayed = 256;

  struct State;
};

}  // namespace engine
