/*
 * Ties a component to at most one Audio voice, whose id it keeps from Play until Stop to change
 * its volume or end it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_) Audio::SetVoiceVolume(voice_, volume_);
}

void AudioSource::Play() {
  Stop();
  if (!clip) {
    Log::Warning("AudioSource on \"" + Name() + "\" has no clip to play");
    return;
  }
  // Stays 0 when no voice could start, which the other methods treat as not playing.
  voice_ = Audio::PlayClip(clip, volume_, loop);
}

void AudioSource::Stop() {
  if (!voice_) return;
  Audio::StopVoice(voice_);
  voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ && Audio::IsVoicePlaying(voice_); }

}  // namespace engine
