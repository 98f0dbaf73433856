/*
 * On its first frame the component hands its clip to Audio, or logs a warning with its name when
 * none is set.
 */
#include "src/core/PlayBGMusic.h"

#include "engine/audio/Audio.h"

void PlayBGMusic::OnFirstFrame() {
  if (!BGMusic) {
    Log::Warning("PlayBGMusic: no BGMusic on " + Name());
    return;
  }
  Audio::PlayMusic(BGMusic);
}

void PlayBGMusic::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<PlayBGMusic>("PlayBGMusic").Field("BGMusic", &PlayBGMusic::BGMusic);
}
