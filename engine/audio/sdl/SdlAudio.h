#pragma once

namespace engine {

// Makes every engine created afterwards play through SDL2_mixer and record through SDL's capture
// devices. The desktop host calls it once before it makes its engine; when the sound device does
// not open, the engine falls back to the silent backend with one log line.
void InstallSdlAudio();

}  // namespace engine
