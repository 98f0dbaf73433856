#pragma once

namespace engine {

// Installs the device module (and the net module it reads settings through) into every engine made
// afterwards: settings loaded at start, plug-in answers and callbacks delivered at the start of
// each frame. Idempotent; call before making an engine.
void InstallDeviceModule();

}  // namespace engine
