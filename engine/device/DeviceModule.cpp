#include "engine/device/DeviceModule.h"

#include "engine/device/DesktopPlugin.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/PluginBridge.h"
#include "engine/host/Engine.h"
#include "engine/net/NetModule.h"

namespace engine {

void InstallDeviceModule() {
  InstallNetModule();
  // No component types; installers are kept once per key.
  Engine::AddModuleInstaller("engine.device", [](Engine& engine) {
    engine.Service<DeviceSettings>() = DeviceSettings::Load();
    engine.Service<DesktopPlugin>().settings = DesktopPluginSettings::Load();
    PluginBridge::ClearPending();
    engine.AddHook(FrameStep::Input, [] {
      DesktopPlugin::Get().Tick();
      PluginBridge::DeliverPending();
    });
  });
}

}  // namespace engine
