#include "engine/net/NetModule.h"

#include "engine/base/Runtime.h"
#include "engine/net/Http.h"
#include "engine/net/NetSettings.h"

namespace engine {

void InstallNetModule() {
  // No component types; installers are kept once per key.
  Runtime::AddModuleInstaller("engine.net", [](Runtime& engine) {
    engine.Service<NetSettings>() = NetSettings::Load();
    engine.AddHook(FrameStep::Input, [] { PollHttp(); });
  });
}

}  // namespace engine
