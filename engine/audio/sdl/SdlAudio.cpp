/*
 * Plays and records through SDL with two backends, which InstallSdlAudio registers as factories.
 * In the mixer a clip becomes a chunk already in the device's format and at the wanted pitch,
 * cached for later plays; channel 0 carries music and the others carry voices, matched to ids
 * through voiceOf_. The capture backend lets SDL queue samples, which Read drains on request.
 */
#include "engine/audio/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/Microphone.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kMusicChannel = 0;

// Converts raw audio between formats and rates; empty on failure.
std::vector<uint8_t> Convert(const void* data, int bytes, SDL_AudioFormat fromFormat, int fromChannels, int fromRate,
                             SDL_AudioFormat toFormat, int toChannels, int toRate) {
  std::vector<uint8_t> out;
  SDL_AudioStream* stream = SDL_NewAudioStream(fromFormat, static_cast<Uint8>(fromChannels), fromRate, toFormat,
                                               static_cast<Uint8>(toChannels), toRate);
  if (!stream) return out;
  // The flush pushes out the samples the resampler still holds back; without it the end of the
  // sound would be missing.
  if (SDL_AudioStreamPut(stream, data, bytes) == 0 && SDL_AudioStreamFlush(stream) == 0) {
    out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    out.resize(got > 0 ? static_cast<size_t>(got) : 0);
  }
  SDL_FreeAudioStream(stream);
  return out;
}

class SdlMixer : public AudioBackend {
 public:
  SdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("Audio: SDL audio does not start: ") + SDL_GetError());
      return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      Log::Warning(std::string("Audio: the sound device does not open: ") + Mix_GetError());
      // Undone here because ok_ stays false, and the destructor does nothing in that case.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    // The device may have opened with other settings than asked for; Convert must target the real
    // ones.
    Mix_QuerySpec(&rate_, &format_, &channels_);
    Mix_AllocateChannels(Audio::kMaxVoices + 1);
    // Reserving channel 0 keeps Mix_PlayChannel(-1) from picking it for a voice, hence the one
    // extra channel.
    Mix_ReserveChannels(1);
    voiceOf_.assign(Audio::kMaxVoices + 1, 0);
    ok_ = true;
  }
  ~SdlMixer() override {
    if (!ok_) return;
    // Playback stops first, since the chunks read from the pcm buffers that go away with the
    // cache.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : cache_) Mix_FreeChunk(c.chunk);
    cache_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  bool Ok() const { return ok_; }

  VoiceId Play(const VoiceRequest& r) override {
    Mix_Chunk* chunk = ChunkFor(r.clip, r.pitch);
    if (!chunk) return 0;
    // Channel -1 asks for any free unreserved one and loop count -1 repeats without end. When all
    // are busy the call fails and Play answers 0.
    int ch = Mix_PlayChannel(-1, chunk, r.loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(voiceOf_.size())) return 0;
    // A channel keeps its volume from the voice before, so it has to be set on each play.
    Mix_Volume(ch, Level(r.volume));
    VoiceId id = next_++;
    voiceOf_[static_cast<size_t>(ch)] = id;
    return id;
  }
  void Stop(VoiceId voice) override {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
  }
  bool IsPlaying(VoiceId voice) override { return ChannelOf(voice) >= 0; }
  void SetVolume(VoiceId voice, float volume) override {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, Level(volume));
  }

  void PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) override {
    Mix_Chunk* chunk = ChunkFor(clip, 1);
    if (!chunk) return;
    Mix_PlayChannel(kMusicChannel, chunk, -1);
    Mix_Volume(kMusicChannel, Level(volume));
  }
  void StopMusic() override { Mix_HaltChannel(kMusicChannel); }
  void PauseMusic() override { Mix_Pause(kMusicChannel); }
  void ResumeMusic() override { Mix_Resume(kMusicChannel); }
  void SetMusicVolume(float volume) override { Mix_Volume(kMusicChannel, Level(volume)); }

  // Chunks of clips that are gone are freed once nothing plays them.
  void Update() override {
    for (auto it = cache_.begin(); it != cache_.end();) {
      // A chunk that outlives its clip but still sounds is left for a later pass.
      if (it->second.clip.expired() && !Playing(it->second.chunk)) {
        Mix_FreeChunk(it->second.chunk);
        it = cache_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  struct Cached {
    std::weak_ptr<AudioClip> clip;
    uint64_t revision = 0;
    Mix_Chunk* chunk = nullptr;
    std::vector<uint8_t> pcm;  // owned here: the chunk points into it
  };

  // Rounds to the mixer's steps of 0 to 128: 0.7 gives 89.6, plus 0.5 is cut to 90, and 1.5 is
  // held at 128.
  static int Level(float v) { return std::clamp(static_cast<int>(v * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME); }

  // The search starts at 1 because channel 0 is music. An entry in voiceOf_ stays after its sound
  // ends, so Mix_Playing decides whether the voice is still there.
  int ChannelOf(VoiceId voice) const {
    for (size_t ch = 1; ch < voiceOf_.size(); ++ch)
      if (voiceOf_[ch] == voice) return Mix_Playing(static_cast<int>(ch)) ? static_cast<int>(ch) : -1;
    return -1;
  }
  bool Playing(Mix_Chunk* chunk) const {
    for (int ch = 0; ch < static_cast<int>(voiceOf_.size()); ++ch)
      if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
    return false;
  }

  // Answers the chunk for a clip at a pitch, converting on the first use or when the cached one is
  // stale. Null means there is nothing to play. The cache owns the chunk, so callers must not free
  // it.
  Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
    if (!ok_ || !clip) return nullptr;
    auto key = std::make_pair(clip.get(), pitch);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
      // A new clip can land at the address of a dead one, so the key alone proves nothing; the
      // weak pointer tells them apart, and the revision catches a clip that has changed since.
      if (it->second.clip.lock() == clip && it->second.revision == clip->Revision()) return it->second.chunk;
      // Music and voices on the stale chunk are cut off before the buffer they read from is
      // released.
      for (int ch = 0; ch < static_cast<int>(voiceOf_.size()); ++ch)
        if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
      Mix_FreeChunk(it->second.chunk);
      cache_.erase(it);
    }
    Cached c;
    c.clip = clip;
    c.revision = clip->Revision();
    // Pitch is made by misstating the source rate: a 22050 Hz clip at pitch 2 passes as 44100 Hz,
    // so it converts to half as many samples and plays twice as fast. The minimum of 1 keeps the
    // rate valid at pitch 0.
    int sourceRate = std::max(1, static_cast<int>(static_cast<float>(clip->Frequency()) * pitch));
    if (clip->HasSamples()) {
      const auto& s = clip->Samples();
      c.pcm = Convert(s.data(), static_cast<int>(s.size() * sizeof(float)), AUDIO_F32SYS, clip->Channels(), sourceRate,
                      format_, channels_, rate_);
    } else if (!clip->SourceFile().empty()) {
      Mix_Chunk* decoded = Mix_LoadWAV(clip->SourceFile().c_str());
      if (!decoded) {
        // The failure is not cached, so each further play tries the file again and warns again.
        Log::Warning("Audio: " + clip->SourceFile() + " does not decode: " + Mix_GetError());
        return nullptr;
      }
      // Mix_LoadWAV has already converted to the device's format and rate, so pitch scales rate_
      // here and not the clip's frequency.
      int decodedRate = std::max(1, static_cast<int>(static_cast<float>(rate_) * pitch));
      c.pcm = Convert(decoded->abuf, static_cast<int>(decoded->alen), format_, channels_, decodedRate, format_,
                      channels_, rate_);
      Mix_FreeChunk(decoded);
    }
    if (c.pcm.empty()) return nullptr;
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk;
    // The chunk points into pcm without a copy of its own. Moving the vector keeps its buffer in
    // place, so the pointer stays good inside the cache.
    cache_.emplace(key, std::move(c));
    return chunk;
  }

  bool ok_ = false;
  int rate_ = 44100;
  Uint16 format_ = AUDIO_S16SYS;
  int channels_ = 2;
  std::vector<VoiceId> voiceOf_;  // per channel, the voice it plays last
  VoiceId next_ = 1;
  std::map<std::pair<const AudioClip*, float>, Cached> cache_;
};

// SDL counts the starts of a subsystem, so this class can start and quit audio without stopping
// the mixer's.
class SdlCapture : public MicrophoneBackend {
 public:
  SdlCapture() { ok_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; }
  ~SdlCapture() override {
    Close();
    if (ok_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  std::vector<std::string> Devices() override {
    std::vector<std::string> out;
    if (!ok_) return out;
    // The 1 asks for capture devices. The count is -1 when SDL cannot list them, and the loop then
    // does not run.
    int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
      if (const char* name = SDL_GetAudioDeviceName(i, 1)) out.emplace_back(name);
    return out;
  }
  bool Open(const std::string& device) override {
    Close();
    if (!ok_) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    // Only the rate may differ from the request; SDL converts the rest to mono floats. With no
    // callback set, samples pile up in SDL's queue for Read.
    device_ = SDL_OpenAudioDevice(device.c_str(), 1, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
      Log::Warning("Microphone: " + device + ": " + SDL_GetError());
      return false;
    }
    rate_ = have.freq;
    // SDL opens devices paused, so nothing is captured until this call.
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }
  void Close() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    // Zero marks the device as closed, which makes a second Close harmless and Read a no-op.
    device_ = 0;
  }
  int SampleRate() const override { return rate_; }
  void Read(std::vector<float>& out) override {
    if (device_ == 0) return;
    Uint32 bytes = SDL_GetQueuedAudioSize(device_);
    size_t n = bytes / sizeof(float);
    if (n == 0) return;
    size_t at = out.size();
    out.resize(at + n);
    Uint32 got = SDL_DequeueAudio(device_, out.data() + at, static_cast<Uint32>(n * sizeof(float)));
    // Trims the space that was not filled, keeping what the caller already had in front.
    out.resize(at + got / sizeof(float));
  }

 private:
  bool ok_ = false;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 44100;
};

}  // namespace

void InstallSdlAudio() {
  InstallAudioModule();
  Audio::SetBackendFactory([]() -> std::unique_ptr<AudioBackend> {
    auto mixer = std::make_unique<SdlMixer>();
    // The null answer is what makes the engine fall back to the silent backend.
    if (!mixer->Ok()) return nullptr;
    return mixer;
  });
  // Handed out even if SDL audio did not start; it then lists no devices and Open answers false.
  Microphone::SetBackendFactory([] { return std::make_unique<SdlCapture>(); });
}

}  // namespace engine
