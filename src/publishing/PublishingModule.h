#pragma once

// Registers the types of this subsystem and installs its per-engine hooks; call once per process.
void InstallPublishing();
// Points the ad manager's peers at the real start canvases and the studio's interstitial.
void InstallShellPeers();
