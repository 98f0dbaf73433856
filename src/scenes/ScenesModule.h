#pragma once

// Registers the types of this subsystem and installs its per-engine hooks; call once per process.
void InstallScenes();
