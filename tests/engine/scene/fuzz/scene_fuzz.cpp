// Any bytes as a scene file, loaded and played for a few frames: the scene loads, or it gives one
// error line and the scene before it stays. Nothing may throw, crash or read out of bounds, and each
// file loads as if it were the first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/audio/AudioModule.h"
#include "engine/fx/FxModule.h"
#include "engine/host/Harness.h"
#include "engine/input/InputDriver.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/physics2d/input/ColliderRaycaster.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIModule.h"

namespace {

engine::Harness& Host() {
  static engine::Harness* h = [] {
    engine::Log::SetPrint(false);
    engine::InstallRenderModule();
    engine::InstallUIModule();
    engine::InstallInputModule();
    engine::InstallTweenModule();
    engine::InstallAudioModule();
    engine::InstallPhysics2DModule();
    engine::InstallPhysics2DInputModule();
    engine::InstallFxModule();
    // Kept to the end of the run; only its folders are cleared away then.
    static engine::Harness* made = new engine::Harness();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::path(made->DataDir()).parent_path(), ec);
    });
    return made;
  }();
  return *h;
}

constexpr const char* kBefore = R"({"objects": [{"name": "Before"}]})";

// The error lines of a load, those of pictures the file names and the assets lack aside: each of those
// is a fault of its own, reported as the reader meets it, before a later field can fail the load.
int LoadErrors(engine::Harness& h) {
  int n = 0;
  for (const engine::LogEntry& e : h.Logs().Entries())
    if (e.level == engine::LogLevel::Error && e.text.rfind("Assets: no image for sprite", 0) != 0) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Harness& h = Host();
  if (!h.LoadSceneText("Before", kBefore)) std::abort();
  h.Logs().Clear();
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (h.LoadSceneText("Fuzz", text)) {
    h.Frames(3);
  } else if (LoadErrors(h) != 1 || engine::Scenes::ActiveSceneName() != "Before") {
    std::abort();
  }
  h.Logs().Clear();
  // Each file starts from the same assets and the same empty scene.
  if (!h.LoadSceneText("Before", kBefore)) std::abort();
  h.Frames(1);
  engine::Assets::Clear();
  return 0;
}
