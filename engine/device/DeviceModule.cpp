/*
 * Wires the device services into engines: it installs the net module, registers the screenshot
 * types once, and adds an installer that loads settings and hooks the frame's input step.
 */
#include "engine/device/DeviceModule.h"

#include "engine/device/AdPlaceholders.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/PluginBridge.h"
#include "engine/device/Screenshot.h"
#include "engine/base/Runtime.h"
#include "engine/net/NetModule.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void InstallDeviceModule() {
  InstallNetModule();
  if (TypeRegistry::Get().FirstTime("engine.device")) RegisterScreenshotTypes();
  // Installers are kept once per key.
  Runtime::AddModuleInstaller("engine.device", [](Runtime& engine) {
    engine.Service<DeviceSettings>() = DeviceSettings::Load();
    engine.Service<DesktopPlugin>().settings = DesktopPluginSettings::Load();
    // The queue is shared by the whole process, so callbacks left by an earlier engine would
    // otherwise arrive here.
    PluginBridge::ClearPending();
    InstallAdPlaceholders(engine);
    engine.AddHook(FrameStep::Input, [] {
      // Tick posts due answers first, so DeliverPending hands them over in the same frame.
      DesktopPlugin::Get().Tick();
      PluginBridge::DeliverPending();
    });
  });
}

}  // namespace engine
