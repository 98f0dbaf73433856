#pragma once

namespace engine {

// Registers the UI types, the canvas drawing and the UI raycaster (with the input and render modules
// they build on); call before making an engine. Idempotent.
void InstallUIModule();
void RegisterUITypes();

}  // namespace engine
