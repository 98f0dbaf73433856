#include "engine/audio/AudioModule.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Assets.h"

namespace engine {
namespace {

// A clip field names a resource path; background clips may also sit with the sounds.
std::shared_ptr<Asset> LoadClip(const std::string& resourcePath, const std::string& base) {
  for (const std::string& b : {base, Assets::Root() + "/sounds/" + resourcePath}) {
    for (const char* ext : {".wav", ".ogg"}) {
      // One that cannot be looked for is none: the scene's reader says so.
      if (!IsRegularFile(b + ext)) continue;
      std::string whyNot;
      auto clip = AudioClip::LoadFile(b + ext, whyNot);
      if (clip) return clip;
      Log::Warning("Audio: " + whyNot);
    }
  }
  return nullptr;
}

}  // namespace

void RegisterAudioTypes() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("engine.audio")) return;
  Assets::RegisterLoader<AudioClip>(LoadClip);
  r.ComponentType<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void InstallAudioModule() {
  RegisterAudioTypes();
  Runtime::AddModuleInstaller("engine.audio", [](Runtime& e) {
    e.AddHook(FrameStep::Input, [] { Microphone::Update(); });
    e.AddHook(FrameStep::EndOfFrame, [] { Audio::Update(); });
  });
}

}  // namespace engine
