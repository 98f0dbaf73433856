#pragma once

// Registers the core framework's types and installs its per-engine hooks; call once per process.
void InstallGameCore();
