/*
 * Stands in for a sound device by keeping a table of voices with their real end times and a
 * bounded log of events. Play adds a voice and Stop removes it; whether one still sounds is worked
 * out on demand from Clock::UnscaledTime, so nothing has to run per frame. Music lives outside the
 * table as a clip name, two flags and a volume.
 */
#include "engine/audio/SilentAudio.h"

#include "engine/time/Clock.h"

namespace engine {
namespace {
// A loop ignores endsAt; any other voice is already over at the exact moment it ends.
bool Live(bool loop, double endsAt) { return loop || Clock::UnscaledTime() < endsAt; }
}  // namespace

void SilentAudio::Record(AudioEvent e) {
  e.gameTime = Clock::Time();
  e.realTime = Clock::UnscaledTime();
  events_.push_back(std::move(e));
  // One event comes in per call, so dropping one is enough to hold the limit. Pointers handed out
  // by EventsOf to the dropped event die here.
  if (events_.size() > kMaxEvents) events_.pop_front();
}

void SilentAudio::RecordMusic(AudioEvent::Kind kind, float volume) {
  AudioEvent e;
  e.kind = kind;
  e.clip = musicClip_;
  e.volume = volume;
  e.loop = kind == AudioEvent::Kind::MusicPlay;
  Record(std::move(e));
}

// Only Play calls this, so finished voices can linger in the table; that is why the other methods
// test Live and not mere presence.
void SilentAudio::Prune() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (Live(it->second.loop, it->second.endsAt))
      ++it;
    else
      it = voices_.erase(it);
  }
}

VoiceId SilentAudio::Play(const VoiceRequest& r) {
  if (!r.clip) return 0;
  Prune();
  VoiceId id = next_++;
  // The floor keeps the division finite: at pitch 0 a 2 second clip ends after 200 seconds. The
  // event below still records the pitch as requested.
  float pitch = r.pitch > 0.01f ? r.pitch : 0.01f;
  voices_[id] = {r.group, Clock::UnscaledTime() + r.clip->Length() / pitch, r.loop};
  AudioEvent e;
  e.kind = AudioEvent::Kind::Play;
  e.voiceKind = r.kind;
  e.group = r.group;
  e.clip = r.clip->Name();
  e.volume = r.volume;
  e.pitch = r.pitch;
  e.loop = r.loop;
  e.voice = id;
  Record(std::move(e));
  return id;
}

void SilentAudio::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  // Liveness and the event's fields are taken before the erase invalidates the iterator. A voice
  // that had already ended is removed without a Stop event.
  bool live = Live(it->second.loop, it->second.endsAt);
  AudioEvent e;
  e.kind = AudioEvent::Kind::Stop;
  e.group = it->second.group;
  e.loop = it->second.loop;
  e.voice = voice;
  voices_.erase(it);
  if (live) Record(std::move(e));
}

bool SilentAudio::IsPlaying(VoiceId voice) {
  auto it = voices_.find(voice);
  return it != voices_.end() && Live(it->second.loop, it->second.endsAt);
}

void SilentAudio::SetVolume(VoiceId voice, float volume) {
  if (!IsPlaying(voice)) return;
  AudioEvent e;
  e.kind = AudioEvent::Kind::Volume;
  // operator[] would insert a missing voice, but IsPlaying has just found this one.
  e.group = voices_[voice].group;
  e.volume = volume;
  e.voice = voice;
  Record(std::move(e));
}

void SilentAudio::PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (!clip) return;
  musicClip_ = clip->Name();
  musicPlaying_ = true;
  musicPaused_ = false;
  musicVolume_ = volume;
  RecordMusic(AudioEvent::Kind::MusicPlay, volume);
}

void SilentAudio::StopMusic() {
  if (!musicPlaying_) return;
  musicPlaying_ = false;
  musicPaused_ = false;
  RecordMusic(AudioEvent::Kind::MusicStop);
}

void SilentAudio::PauseMusic() {
  if (!musicPlaying_ || musicPaused_) return;
  musicPaused_ = true;
  RecordMusic(AudioEvent::Kind::MusicPause);
}

void SilentAudio::ResumeMusic() {
  if (!musicPlaying_ || !musicPaused_) return;
  musicPaused_ = false;
  RecordMusic(AudioEvent::Kind::MusicResume);
}

void SilentAudio::SetMusicVolume(float volume) {
  // Setting the same volume again leaves no event, and PlayMusic's volume counts as the last one
  // set.
  if (volume == musicVolume_) return;
  musicVolume_ = volume;
  RecordMusic(AudioEvent::Kind::MusicVolume, volume);
}

int SilentAudio::PlayCount(std::string_view group) const {
  int n = 0;
  for (auto& e : events_)
    if (e.kind == AudioEvent::Kind::Play && e.group == group) ++n;
  return n;
}

std::vector<const AudioEvent*> SilentAudio::EventsOf(AudioEvent::Kind kind) const {
  std::vector<const AudioEvent*> out;
  for (auto& e : events_)
    if (e.kind == kind) out.push_back(&e);
  return out;
}

std::vector<std::string> SilentAudio::PlayedNames() const {
  std::vector<std::string> out;
  for (auto& e : events_)
    if (e.kind == AudioEvent::Kind::Play) out.push_back(e.group.empty() ? e.clip : e.group);
  return out;
}

int SilentAudio::PlayingCount() const {
  int n = 0;
  for (auto& [id, v] : voices_)
    if (Live(v.loop, v.endsAt)) ++n;
  return n;
}

int SilentAudio::PlayingCount(std::string_view group) const {
  int n = 0;
  for (auto& [id, v] : voices_)
    if (v.group == group && Live(v.loop, v.endsAt)) ++n;
  return n;
}

}  // namespace engine
