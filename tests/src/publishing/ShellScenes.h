#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/device/DesktopPlugin.h"
#include "engine/host/Harness.h"
#include "engine/time/Clock.h"
#include "src/publishing/PublishingModule.h"
#include "src/publishing/ShellPeers.h"

namespace shelltest {

// A start scene: a root canvas (1334 x 750 reference, matched on height) holding the ad manager
// with the given fields, the start-up loading bar, a consent view without its pages (when asked:
// consent passed over, the hand-over at scene start) and any further children given as JSON objects.
inline std::string StartScene(const std::string& managerFields, bool withConsent = true,
                              const std::string& extraChildren = "", const std::string& scaler = "{}") {
  std::string s = R"({"objects": [
    {"id": 1, "name": "Canvas", "rect": {},
     "components": [{"Canvas": {"renderMode": "ScreenSpaceOverlay"}}, {"CanvasScaler": )" + scaler + R"(},
                    {"PointerReceiver": {}}],
     "children": [
       {"id": 2, "name": "MyADManager", "rect": {}, "components": [{"MyADManager": )" +
                  managerFields + R"(}]},
       {"id": 3, "name": "LoadingAnim", "rect": {}, "components": [{"LoadingAnim": {}}]})";
  if (withConsent) s += R"(,
       {"id": 4, "name": "Consent", "components": [{"PrivacyPolicyView": {"isUsePrivacyPolicy": false}}]})";
  if (!extraChildren.empty()) s += ",\n" + extraChildren;
  s += "]}]}";
  return s;
}

// A start canvas that answers as the test sets it.
class FakeCanvas : public StartCanvasPeer {
 public:
  bool canShow = true;
  std::vector<std::string> noBanner{"start", "map"};
  std::vector<std::string> showDHAD;
  std::vector<std::string> got;
  void SetAppList(const std::string& v) override { got.push_back("SetAppList:" + v); }
  void SetPara(const std::string& v) override { got.push_back("SetPara:" + v); }
  void SetCountry(const std::string& v, bool refresh) override {
    got.push_back("SetCountry:" + v + (refresh ? ",refresh" : ""));
  }
  bool IsCanShowBanner() override { return canShow; }
  const std::vector<std::string>& NoBannerScenes() const override { return noBanner; }
  const std::vector<std::string>& ShowDHADScenes() const override { return showDHAD; }
};

// Peers set by a test go when it ends.
struct PeersReset {
  ~PeersReset() {
    ShellPeers::Get() = ShellPeers{};
    InstallShellPeers();
  }
};

// A play scene with nothing of the shell in it.
inline std::string EmptyScene() { return R"({"objects": [{"name": "Stage"}]})"; }

// The plug-in calls so far, as "method" or "method(argument)".
inline std::vector<std::string> CallNames() {
  std::vector<std::string> out;
  for (auto& c : engine::DesktopPlugin::Get().Calls())
    out.push_back(c.argument ? c.method + "(" + *c.argument + ")" : c.method);
  return out;
}

inline int Calls(std::string_view method) { return engine::DesktopPlugin::Get().CountCalls(method); }

// Steps whole frames until the game clock reaches t (seconds since start).
inline void RunUntil(engine::Harness& h, double t) {
  while (engine::Clock::Time() + 1e-9 < t) h.Frame();
}

}  // namespace shelltest
