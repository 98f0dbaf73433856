/*
 * Starts its clip on the first frame and passes the other requests to the shared music player.
 * Stop, Pause and Resume name no clip, so they act on music another component started too.
 */
#include "src/core/BGSoundPlay.h"

#include "engine/audio/Audio.h"

void BGSoundPlay::OnFirstFrame() {
  // Tested here so that a scene without a clip stays silent instead of logging Play's warning.
  if (BGMusic) Play();
}

void BGSoundPlay::Play() {
  if (!BGMusic) {
    Log::Warning("BGSoundPlay: no BGMusic on " + Name());
    return;
  }
  Audio::PlayMusic(BGMusic);
}

void BGSoundPlay::Stop() { Audio::StopMusic(); }
void BGSoundPlay::Pause() { Audio::PauseMusic(); }
void BGSoundPlay::Resume() { Audio::ResumeMusic(); }

void BGSoundPlay::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<BGSoundPlay>("BGSoundPlay")
      .Field("BGMusic", &BGSoundPlay::BGMusic)
      .Method("Play", &BGSoundPlay::Play)
      .Method("Stop", &BGSoundPlay::Stop)
      .Method("Pause", &BGSoundPlay::Pause)
      .Method("Resume", &BGSoundPlay::Resume);
}
