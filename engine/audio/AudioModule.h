#pragma once

namespace engine {

// Registers the audio types (AudioSource) and the clip loader; once per process.
void RegisterAudioTypes();
// Types plus the module's frame hooks in every engine made afterwards; idempotent.
void InstallAudioModule();

}  // namespace engine
