#pragma once

namespace engine {

// Registers the module and installs its frame step (HTTP completions at the start of each frame)
// into every engine made afterwards. Idempotent; call before making an engine.
void InstallNetModule();

}  // namespace engine
