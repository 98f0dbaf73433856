#pragma once
// The fake studio server answers on a thread of its own while a test counts its waits in frames; a
// busy machine must not change what a frame sees. Settled frames start only once every request in
// flight has its reply, or hangs at the server, so the run goes as if the server answered at once.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/host/Harness.h"
#include "engine/net/Http.h"
#include "tools/fake_studio_server/FakeStudioServer.h"

namespace testsupport {

// Longer than any test runs: requests against the fake server end by its reply, never by a time
// limit of a loaded machine. A test that wants a limit to pass sets a short one against a hanging reply.
inline constexpr double kPatientSeconds = 600;

// A wall-clock bound on waiting for the fake server, far beyond what a loopback reply takes.
inline constexpr double kSettleSeconds = 60;

// Polls this engine's requests (their completions run) until each one is answered or hangs at the
// server; false when that took longer than wallSeconds.
inline bool SettleReplies(const fakestudio::FakeStudioServer& server, double wallSeconds = kSettleSeconds) {
  const auto since = std::chrono::steady_clock::now();
  for (;;) {
    engine::PollHttp();
    if (engine::Http::PendingCount() <= static_cast<size_t>(server.Hanging())) return true;
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count() > wallSeconds) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// Settles before every frame the harness steps, then runs then (a transcript's drain, say). Replies
// that do not settle fail the test once; later frames then go on unsettled, so it ends soon. A hang
// the client gave up on still counts at the server: release it before relying on settled frames again.
inline void SettleBeforeEachFrame(engine::Harness& h, const fakestudio::FakeStudioServer& server,
                                  std::function<void()> then = {}) {
  auto failed = std::make_shared<bool>(false);
  h.BeforeEachFrame([&server, then = std::move(then), failed] {
    if (!*failed && !SettleReplies(server)) {
      *failed = true;
      ADD_FAILURE() << "the fake studio server's replies did not come within " << kSettleSeconds << " s";
    }
    if (then) then();
  });
}

}  // namespace testsupport
