#pragma once
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DeviceModule.h"
#include "engine/device/PluginBridge.h"
#include "engine/host/Harness.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Clock.h"

namespace devicetest {

// The environment's locale for the span of a test (LANG, with LC_ALL and LC_MESSAGES unset); the
// machine's own is put back afterwards.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* lang) {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* v = std::getenv(var);
      saved_.push_back({var, v ? std::optional<std::string>(v) : std::nullopt});
      ::unsetenv(var);
    }
    ::setenv("LANG", lang, 1);
  }
  ~ScopedLocale() {
    for (auto& [var, value] : saved_)
      if (value) ::setenv(var, value->c_str(), 1);
      else ::unsetenv(var);
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Stands in for the ad manager: registers handlers for the callbacks it is given and records each
// delivery as "Method(text)@frame".
class CallbackRecorder : public engine::Component {
 public:
  std::vector<std::string> received;
  void Listen(const std::vector<std::string>& methods) {
    engine::PluginHandlers table;
    for (auto& m : methods)
      table.emplace_back(m, [this, m](const std::string& text) {
        received.push_back(m + "(" + text + ")@" + std::to_string(engine::Clock::FrameCount()));
      });
    engine::PluginBridge::RegisterHandlers(this, std::move(table));
  }
  // Reachable by the general call by name, never by the plug-in.
  void Secret() { received.push_back("Secret"); }
};

inline void RegisterDeviceTestTypes() {
  auto& r = engine::TypeRegistry::Get();
  if (!r.FirstTime("tests.device")) return;
  r.ComponentType<CallbackRecorder>("CallbackRecorder").Method("Secret", &CallbackRecorder::Secret);
}

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallDeviceModule();
    RegisterDeviceTestTypes();
    h = std::make_unique<engine::Harness>();
    ASSERT_TRUE(h->LoadSceneText("S", R"({"objects": []})"));
  }
  // The callback receiver, on an object named as the plug-in addresses it.
  CallbackRecorder* MakeReceiver(const std::vector<std::string>& methods, const char* name = "MyADManager") {
    auto* r = engine::SceneObject::Create(name)->AddComponent<CallbackRecorder>();
    r->Listen(methods);
    return r;
  }
  std::unique_ptr<engine::Harness> h;
};

}  // namespace devicetest
