#pragma once
// The shell against the fake studio server on loopback.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/DesktopPlugin.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/net/Http.h"
#include "engine/net/NetSettings.h"
#include "tests/support/SettleReplies.h"
#include "tools/fake_studio_server/FakeStudioServer.h"

namespace shellnet {

using Pairs = fakestudio::Pairs;

// The start canvases as roots before the ad manager, as in the shipped start scene; the overseas
// one is an overlay canvas holding a studio interstitial panel (not showing itself unless asked):
// a dimmed full-screen panel with a card that slides from "Out" to "Center", the picture and a
// close button on the card. Each canvas has a "Slot" (103, 109) and an inactive "ListTemplate"
// (111, 110) for the more-games views; both canvases are kept across scene changes.
inline std::string CanvasesScene(const std::string& managerFields, const std::string& overseas = "{}",
                                 const std::string& domestic = "{}", const std::string& panel = R"("isAutoShow": false)") {
  return R"({"objects": [
    {"id": 100, "name": "Canvas_Start_Honor", "rect": {}, "components": [{"DontDestoryGO": {}}, {"Canvas_Start_Honor": )" + domestic + R"(}],
     "children": [{"id": 103, "name": "Slot", "rect": {}}, {"id": 111, "name": "ListTemplate", "active": false, "rect": {}}]},
    {"id": 101, "name": "Canvas_Start_Honor_overseas", "rect": {},
     "components": [{"DontDestoryGO": {}}, {"Canvas": {"sortingOrder": 50}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}, {"Canvas_Start_Honor_overseas": )" +
         overseas + R"(}],
     "children": [
       {"id": 109, "name": "Slot", "rect": {}}, {"id": 110, "name": "ListTemplate", "active": false, "rect": {}},
       {"id": 102, "name": "DHInterAD", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "components": [{"CanvasGroup": {}}, {"Image": {"color": [0, 0, 0, 0.6]}},
                       {"DHInterAD": {"moveItem": {"ref": 106}, "centerPos": {"ref": 104}, "outScreenPos": {"ref": 105},
                                      "clickBtn": {"ref": 107}, "closeBtn": {"ref": 108}, "image": {"ref": 107}, )" +
         panel + R"(}}],
        "children": [
          {"id": 104, "name": "Center", "rect": {}},
          {"id": 105, "name": "Out", "rect": {"position": [0, -1400]}},
          {"id": 106, "name": "Card", "rect": {"position": [0, -1400], "size": [900, 560]},
           "components": [{"Image": {"color": [1, 1, 1, 1]}}],
           "children": [
             {"id": 107, "name": "Picture", "rect": {"size": [840, 470]}, "components": [{"Image": {}}, {"Button": {}}]},
             {"id": 108, "name": "Close", "rect": {"position": [420, 250], "size": [90, 90]},
              "components": [{"Image": {"color": [0.85, 0.25, 0.25, 1]}}, {"Button": {}}]}]}]}]},
    {"id": 1, "name": "Canvas", "rect": {}, "components": [{"Canvas": {}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}],
     "children": [{"id": 2, "name": "MyADManager", "rect": {}, "components": [{"MyADManager": )" + managerFields +
         R"(}]},
       {"id": 3, "name": "Play", "rect": {"size": [400, 300]}, "components": [{"Image": {}}, {"Button": {}}]}]}]})";
}

inline constexpr const char* kPanel = "Canvas_Start_Honor_overseas/DHInterAD";

// Every frame starts with the fake server's replies in (hanging ones stay in flight), and no time
// limit ends a request unless a test sets a short one against a hanging reply.
class ShellNetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    h = std::make_unique<engine::PlayHarness>();
    PointAtServer();
    testsupport::SettleBeforeEachFrame(*h, server);
  }
  void TearDown() override {
    h.reset();
    server.Stop();
  }
  // Per engine: again after a restart.
  void PointAtServer() {
    auto& s = engine::NetSettings::Get();
    s.appListServer = server.BaseUrl();
    s.adApiServer = server.BaseUrl();
    s.connectTimeoutSeconds = testsupport::kPatientSeconds;
    s.requestTimeoutSeconds = testsupport::kPatientSeconds;
    auto& p = engine::DesktopPlugin::Get().settings;
    p.storeParameters = "C7|com.playbox.game";
    p.country = "US";
  }
  // Frames with a little real time between them, until done() or the wall-clock limit. Replies are
  // in before each frame anyway; the real time is for what comes on the wall clock (a time limit
  // passing, a hanging request reaching the server).
  bool Until(const std::function<bool()>& done, double wallSeconds = testsupport::kSettleSeconds) {
    auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > wallSeconds) return false;
      h->Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Frames until nothing is in flight.
  bool Settle(double wallSeconds = testsupport::kSettleSeconds) {
    h->Frames(2);
    return Until([] { return engine::Http::PendingCount() == 0; }, wallSeconds);
  }
  std::vector<fakestudio::Request> To(const std::string& path) const { return server.RequestsTo(path); }

  fakestudio::FakeStudioServer server;
  std::unique_ptr<engine::PlayHarness> h;
};

}  // namespace shellnet
