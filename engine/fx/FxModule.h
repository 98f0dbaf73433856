#pragma once

namespace engine {

// Registers the particle system and the animation players; once per process.
void RegisterFxTypes();
// The same, idempotent; the players run in their own frame steps and draw through the render module.
void InstallFxModule();

}  // namespace engine
