// The fake studio server by hand: serves the built-in replies on 127.0.0.1 and prints each request.
//   fake_studio_server [port]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tools/fake_studio_server/FakeStudioServer.h"

namespace {
// The handler only sets this flag, as printing or locking inside it could deadlock; the loop in
// main polls it about every 100 ms.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  // A missing or non-numeric argument gives 0, which asks for a free port.
  int port = argc > 1 ? std::atoi(argv[1]) : 0;
  fakestudio::FakeStudioServer server;
  if (!server.Start(port)) {
    std::fprintf(stderr, "fake_studio_server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::printf("fake_studio_server: %s (Ctrl-C ends it)\n", server.BaseUrl().c_str());
  std::fflush(stdout);
  size_t shown = 0;
  while (!g_stop) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto requests = server.Requests();
    // Requests() returns the whole record each time, so shown counts those already printed; this
    // holds because nothing here clears the record.
    for (; shown < requests.size(); ++shown) {
      const auto& r = requests[shown];
      std::printf("%s %s%s%s\n", r.method.c_str(), r.Target().c_str(), r.body.empty() ? "" : "  ", r.body.c_str());
    }
    std::fflush(stdout);
  }
  server.Stop();
  return 0;
}
