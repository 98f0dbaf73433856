#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/host/Harness.h"
#include "engine/net/NetModule.h"
#include "engine/net/NetSettings.h"
#include "tests/support/SettleReplies.h"
#include "tools/fake_studio_server/FakeStudioServer.h"

namespace nettest {

// A harness with the net module and the fake studio server as both servers. No time limit ends a
// request unless a test sets a short one against a hanging reply.
class NetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallNetModule();
    ASSERT_TRUE(server.Start());
    h = std::make_unique<engine::Harness>();
    auto& s = engine::NetSettings::Get();
    s.appListServer = server.BaseUrl();
    s.adApiServer = server.BaseUrl();
    s.connectTimeoutSeconds = testsupport::kPatientSeconds;
    s.requestTimeoutSeconds = testsupport::kPatientSeconds;
    s.blockingTimeoutSeconds = testsupport::kPatientSeconds;
    s.lowSpeedSeconds = testsupport::kPatientSeconds;
    ASSERT_TRUE(h->LoadSceneText("S", R"({"objects": []})"));
  }
  void TearDown() override {
    h.reset();
    server.Stop();
  }

  // Fixed frames, with a little real time between them so transfers progress, until done() or
  // the wall-clock limit. Returns the frames run.
  int FramesUntil(const std::function<bool()>& done, double wallSeconds = testsupport::kSettleSeconds) {
    auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (!done() && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < wallSeconds) {
      h->Frame();
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return frames;
  }

  fakestudio::FakeStudioServer server;
  std::unique_ptr<engine::Harness> h;
};

}  // namespace nettest
