/*
 * Turns named sound requests, clips from audio sources and background music into calls on one
 * backend, with playback state held in a service of the current Runtime. A name resolves to a
 * cached group of clips, a voice starts from it, and its volume before master scaling is
 * remembered so that later master or switch changes can be reapplied. Delayed plays wait in a
 * queue until Update, which has to run every frame, starts them and prunes finished voices. Music
 * takes a separate path with its own flags and a volume kept in KeyValueStore.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/SilentAudio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Assets.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"

namespace engine {

struct Audio::State {
  struct Group {
    std::vector<std::shared_ptr<AudioClip>> clips;
    float volume = 1;
    float pitch = 1;
  };
  struct Voice {
    VoiceId id = 0;
    std::string group;
    VoiceKind kind = VoiceKind::OneShot;
    float baseVolume = 1;  // before the master volume and the effects switch
  };
  struct Delayed {
    std::string group;
    float volume = 1;
    double due = 0;
  };

  std::unique_ptr<AudioBackend> backend;
  std::map<std::string, Group, std::less<>> groups;  // names without a sound map to an empty group
  std::vector<Voice> voices;
  std::vector<Delayed> delayed;  // sorted by due time, then by request
  float master = 1;
  bool effectsOn = true;
  // Stays set after StopMusic, so MusicClip still returns the last clip; musicPlaying tells
  // whether it runs.
  std::shared_ptr<AudioClip> music;
  bool musicPlaying = false;
  bool musicPaused = false;
  float musicVolume = 1;
  bool musicOn = true;
  // While false, musicVolume is only the default 1 and not yet the stored value.
  bool musicVolumeRead = false;
};

namespace {

// A function-local static is built on first use, so a factory can be set before any Runtime
// exists.
Audio::BackendFactory& Factory() {
  static Audio::BackendFactory f;
  return f;
}

Audio::State& S() {
  Audio::State& s = Runtime::Current().Service<Audio::State>();
  // The backend is made on the first audio call, with the factory set at that moment. No factory,
  // or one that returns null, gives SilentAudio, so the rest of the code uses backend without a
  // null check.
  if (!s.backend) {
    if (Factory()) s.backend = Factory()();
    if (!s.backend) s.backend = std::make_unique<SilentAudio>();
  }
  return s;
}

// Switching effects off gives factor 0 and stops nothing: running voices go on silently and are
// heard again once effects are back on.
float EffectFactor(const Audio::State& s) { return s.effectsOn ? s.master : 0.0f; }
float MusicLevel(const Audio::State& s) { return s.musicOn ? s.musicVolume : 0.0f; }

// Group names come from scene data: no way out of the sounds folder.
bool SafeName(std::string_view name) {
  // "ui/click" passes; "/click", "ui/../click" and names with a backslash are refused.
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string_view::npos) return false;
  for (auto& part : Split(name, "/"))
    if (part.empty() || part == ".." || part == ".") return false;
  return true;
}

bool IsSoundFile(const std::filesystem::path& p) {
  // Lowercasing lets "Step.WAV" in a variations folder count as a sound.
  std::string ext = ToLowerAscii(p.extension().string());
  return ext == ".wav" || ext == ".ogg";
}

void ReadGroupData(const std::string& file, Audio::State::Group& g) {
  std::ifstream in(file, std::ios::binary);
  // The .json file is optional, so one that does not open leaves the defaults without a log line.
  if (!in) return;
  std::stringstream ss;
  ss << in.rdbuf();
  // The last argument turns exceptions off: malformed text comes back as a discarded value, tested
  // below.
  auto j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Warning("Audio: " + file + " is not a JSON object; the group plays at its defaults");
    return;
  }
  // A key that is missing or not a number leaves the default. Others are clamped: volume 1.5
  // becomes 1, pitch 0 becomes 0.1.
  auto num = [&](const char* key, float& out, float lo, float hi) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number()) out = std::clamp(it->get<float>(), lo, hi);
  };
  num("volume", g.volume, 0.0f, 1.0f);
  num("pitch", g.pitch, 0.1f, 4.0f);
}

// The clips of a group; why tells why its files could not be looked for, when they could not.
Audio::State::Group LoadGroup(std::string_view name, std::string& why) {
  namespace fs = std::filesystem;
  Audio::State::Group g;
  // A refused name gives an empty group and leaves why empty, so the caller's log line carries no
  // reason.
  if (!SafeName(name)) return g;
  std::string base = Assets::Root() + "/sounds/" + std::string(name);
  std::vector<std::string> files;
  // Both single files and the folder's files may exist together; they all become clips of the one
  // group.
  for (const char* ext : {".wav", ".ogg"})
    if (IsRegularFile(base + ext, &why)) files.push_back(base + ext);
  if (IsFolder(base, &why)) {
    std::vector<std::string> variations;
    std::error_code ec;
    // The error_code overloads keep a folder that fails to open or advance from throwing; files
    // found up to then are still used.
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code kind;
      if (it->is_regular_file(kind) && IsSoundFile(it->path())) variations.push_back(it->path().string());
    }
    // Directory order is unspecified, so sorting is what makes a given index mean the same
    // variation everywhere.
    std::sort(variations.begin(), variations.end());
    files.insert(files.end(), variations.begin(), variations.end());
  }
  // A file that does not load is logged and left out; the group still plays from the others.
  for (auto& f : files) {
    std::string whyNot;
    auto clip = AudioClip::LoadFile(f, whyNot);
    if (clip)
      g.clips.push_back(std::move(clip));
    else
      Log::Warning("Audio: " + whyNot);
  }
  if (!g.clips.empty()) ReadGroupData(base + ".json", g);
  return g;
}

// Loads a group on first request and keeps the result, even an empty one, so a missing name does
// not search the disk again. The reference stays valid as more groups are added, since std::map
// does not move its elements.
Audio::State::Group& FindGroup(Audio::State& s, std::string_view name, bool logMissing) {
  auto it = s.groups.find(name);
  if (it == s.groups.end()) {
    std::string why;
    it = s.groups.emplace(std::string(name), LoadGroup(name, why)).first;
    if (it->second.clips.empty() && logMissing)
      Log::Warning("Audio: no sound \"" + std::string(name) + "\"" + (why.empty() ? "" : " (" + why + ")"));
  }
  return it->second;
}

void PruneVoices(Audio::State& s) {
  std::erase_if(s.voices, [&](const Audio::State::Voice& v) { return !s.backend->IsPlaying(v.id); });
}

// Starts one voice of a group and records it. Returns 0 when the group is empty, a limit is
// reached or the backend refuses. Voices that have ended still count against both limits until
// they are pruned.
VoiceId StartVoice(Audio::State& s, std::string_view name, VoiceKind kind, float volume) {
  auto& g = FindGroup(s, name, true);
  if (g.clips.empty()) return 0;
  int same = 0;
  for (auto& v : s.voices)
    if (v.group == name) ++same;
  if (same >= Audio::kMaxVoicesPerGroup || static_cast<int>(s.voices.size()) >= Audio::kMaxVoices) return 0;
  // A group with a single clip draws no random number, so playing it does not advance the random
  // sequence.
  size_t pick = g.clips.size() > 1 ? static_cast<size_t>(Random::Range(0, static_cast<int>(g.clips.size()))) : 0;
  VoiceRequest r;
  r.clip = g.clips[pick];
  r.group = std::string(name);
  r.kind = kind;
  r.loop = kind == VoiceKind::Loop;
  r.pitch = g.pitch;
  // The base leaves out the master factor. A request of 0.5 in a group at 0.8 gives base 0.4; with
  // master 0.5 the backend gets 0.2, and raising master to 1 later gives 0.4 again.
  float base = std::clamp(volume, 0.0f, 1.0f) * g.volume;
  r.volume = base * EffectFactor(s);
  VoiceId id = s.backend->Play(r);
  if (id) s.voices.push_back({id, r.group, kind, base});
  return id;
}

void ApplyEffectVolumes(Audio::State& s) {
  // Works from baseVolume and not from the last volume sent, so repeated changes do not multiply
  // up.
  for (auto& v : s.voices) s.backend->SetVolume(v.id, v.baseVolume * EffectFactor(s));
}

void ReadMusicVolume(Audio::State& s) {
  if (s.musicVolumeRead) return;
  s.musicVolumeRead = true;
  s.musicVolume = std::clamp(KeyValueStore::GetFloat(Audio::kMusicVolumeKey, 1.0f), 0.0f, 1.0f);
}

}  // namespace

void Audio::Play(std::string_view name, float delay, float volume) {
  if (name.empty()) return;
  State& s = S();
  if (delay <= 0) {
    StartVoice(s, name, VoiceKind::OneShot, volume);
    return;
  }
  // Looking the group up now logs a missing sound at the request and keeps it out of the queue.
  if (FindGroup(s, name, true).clips.empty()) return;
  if (s.delayed.size() >= kMaxDelayed) return;
  State::Delayed d{std::string(name), volume, Clock::Time() + delay};
  // upper_bound places equal due times after those already queued: adding 1.0 to a queue of 1.0
  // and 2.0 puts it in the middle.
  auto at = std::upper_bound(s.delayed.begin(), s.delayed.end(), d.due,
                             [](double due, const State::Delayed& x) { return due < x.due; });
  s.delayed.insert(at, std::move(d));
}

void Audio::Stop(std::string_view name) {
  // Voices of audio sources have an empty group, so an empty name would match and stop all of
  // them.
  if (name.empty()) return;
  State& s = S();
  for (auto& v : s.voices)
    if (v.group == name) s.backend->Stop(v.id);
  std::erase_if(s.voices, [&](const State::Voice& v) { return v.group == name; });
}

void Audio::PlayLoop(std::string_view name, float volume) {
  if (name.empty()) return;
  State& s = S();
  // Only a loop that still plays blocks a new one; one-shots of the same group do not.
  for (auto& v : s.voices)
    if (v.group == name && v.kind == VoiceKind::Loop && s.backend->IsPlaying(v.id)) return;
  StartVoice(s, name, VoiceKind::Loop, volume);
}

bool Audio::IsPlaying(std::string_view name) {
  State& s = S();
  for (auto& v : s.voices)
    if (v.group == name && s.backend->IsPlaying(v.id)) return true;
  return false;
}

bool Audio::HasSound(std::string_view name) { return !name.empty() && !FindGroup(S(), name, false).clips.empty(); }

void Audio::SetMasterVolume(float volume) {
  State& s = S();
  s.master = std::clamp(volume, 0.0f, 1.0f);
  ApplyEffectVolumes(s);
}

float Audio::MasterVolume() { return S().master; }

void Audio::SetEffectsOn(bool on) {
  State& s = S();
  s.effectsOn = on;
  ApplyEffectVolumes(s);
}

bool Audio::EffectsOn() { return S().effectsOn; }

void Audio::PlayMusic(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) {
    Log::Warning("Audio: no music clip to play");
    return;
  }
  State& s = S();
  ReadMusicVolume(s);
  // The same clip starts over when it was stopped or paused; continuing a paused clip takes
  // ResumeMusic.
  if (s.music == clip && s.musicPlaying && !s.musicPaused) return;
  s.music = clip;
  s.musicPlaying = true;
  s.musicPaused = false;
  s.backend->PlayMusic(clip, MusicLevel(s));
}

void Audio::StopMusic() {
  State& s = S();
  s.musicPlaying = false;
  s.musicPaused = false;
  s.backend->StopMusic();
}

void Audio::PauseMusic() {
  State& s = S();
  if (!s.musicPlaying || s.musicPaused) return;
  s.musicPaused = true;
  s.backend->PauseMusic();
}

void Audio::ResumeMusic() {
  State& s = S();
  if (!s.musicPlaying || !s.musicPaused) return;
  s.musicPaused = false;
  s.backend->ResumeMusic();
}

std::shared_ptr<AudioClip> Audio::MusicClip() { return S().music; }
bool Audio::MusicPlaying() { return S().musicPlaying && !S().musicPaused; }

void Audio::SetMusicVolume(float volume) {
  State& s = S();
  // Marked as read first, so a later ReadMusicVolume does not replace the new value.
  s.musicVolumeRead = true;
  s.musicVolume = std::clamp(volume, 0.0f, 1.0f);
  KeyValueStore::SetFloat(kMusicVolumeKey, s.musicVolume);
  s.backend->SetMusicVolume(MusicLevel(s));
}

float Audio::MusicVolume() {
  State& s = S();
  ReadMusicVolume(s);
  return s.musicVolume;
}

void Audio::SetMusicOn(bool on) {
  State& s = S();
  // Without this read, music switched on before any other volume use would sound at the default 1
  // and not at the stored level.
  ReadMusicVolume(s);
  s.musicOn = on;
  s.backend->SetMusicVolume(MusicLevel(s));
}

bool Audio::MusicOn() { return S().musicOn; }

VoiceId Audio::PlayClip(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  State& s = S();
  // Pruning asks the backend about each voice, so it is done here only when the list is full.
  if (static_cast<int>(s.voices.size()) >= kMaxVoices) PruneVoices(s);
  if (static_cast<int>(s.voices.size()) >= kMaxVoices) return 0;
  VoiceRequest r;
  r.clip = clip;
  r.kind = VoiceKind::Source;
  r.loop = loop;
  float base = std::clamp(volume, 0.0f, 1.0f);
  r.volume = base * EffectFactor(s);
  VoiceId id = s.backend->Play(r);
  // The empty group keeps this voice out of the per-group limit; only kMaxVoices applies.
  if (id) s.voices.push_back({id, std::string(), VoiceKind::Source, base});
  return id;
}

void Audio::StopVoice(VoiceId voice) {
  // S() needs a current Runtime, so with none there is nothing to stop and the call returns.
  if (!voice || !Runtime::HasCurrent()) return;
  State& s = S();
  s.backend->Stop(voice);
  std::erase_if(s.voices, [&](const State::Voice& v) { return v.id == voice; });
}

bool Audio::IsVoicePlaying(VoiceId voice) { return voice && S().backend->IsPlaying(voice); }

void Audio::SetVoiceVolume(VoiceId voice, float volume) {
  State& s = S();
  for (auto& v : s.voices)
    if (v.id == voice) {
      v.baseVolume = std::clamp(volume, 0.0f, 1.0f);
      s.backend->SetVolume(voice, v.baseVolume * EffectFactor(s));
    }
}

void Audio::SetBackendFactory(BackendFactory factory) { Factory() = std::move(factory); }

AudioBackend& Audio::Backend() { return *S().backend; }

SilentAudio* Audio::Silent() { return dynamic_cast<SilentAudio*>(S().backend.get()); }

void Audio::Update() {
  State& s = S();
  // Pruning comes first so that voices that have ended free their places for the plays due in this
  // frame.
  PruneVoices(s);
  double now = Clock::Time();
  size_t due = 0;
  while (due < s.delayed.size() && s.delayed[due].due <= now + 1e-9) ++due;
  // Starting a voice never queues another delayed play, so the due ones are started in place.
  for (size_t k = 0; k < due; ++k) StartVoice(s, s.delayed[k].group, VoiceKind::OneShot, s.delayed[k].volume);
  // Because the queue is sorted, the due plays are exactly its first entries. Those that found no
  // free voice are dropped too, not retried.
  s.delayed.erase(s.delayed.begin(), s.delayed.begin() + static_cast<long>(due));
  s.backend->Update();
}

}  // namespace engine
