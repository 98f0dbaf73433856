#pragma once
// Shared by the screenshot, placeholder, typewriter, grid and transition tests: a play harness over the
// fixture assets with the device module installed, and pixel checks.
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/device/DeviceModule.h"
#include "engine/host/desktop/PlayHarness.h"

namespace deviceui {

inline std::string Fixture(const std::string& f) { return std::string(PLAYBOX_TEST_FIXTURES) + "/device_ui/" + f; }

inline std::unique_ptr<engine::PlayHarness> MakeHarness() {
  engine::InstallPlayModules();
  engine::InstallDeviceModule();
  engine::HarnessOptions o;
  o.assetsRoot = Fixture("assets");
  return std::make_unique<engine::PlayHarness>(o);
}

inline engine::Color32 Bytes(engine::Color c) { return engine::Color32::From(c); }

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 4) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Show(engine::Color32 c) { return engine::Cat(int(c.r), ",", int(c.g), ",", int(c.b), ",", int(c.a)); }

}  // namespace deviceui
