#pragma once

// Registers every engine module and game subsystem and installs their per-engine hooks; the
// drawing and sound backends over SDL are the hosts' choice and are not included. Call once per
// process, before the first engine is made.
void InstallEverything();
