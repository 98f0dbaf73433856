#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// A playbox child with its output on a pipe.
struct Child {
  pid_t pid = -1;
  int out = -1;
  std::string text;

  // Reads what comes until the text holds needle, the child's output ends, or the bound passes.
  bool ReadUntil(const std::string& needle, std::chrono::seconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (text.find(needle) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{out, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char buf[4096];
      const ssize_t n = read(out, buf, sizeof buf);
      if (n <= 0) return text.find(needle) != std::string::npos;
      text.append(buf, static_cast<size_t>(n));
    }
    return true;
  }
};

}  // namespace

// A window playing a long script ends promptly on SIGTERM and on SIGINT, as a failed run that says
// why, instead of playing on to the script's end.
TEST(QuitSignal, AWindowPlayingAScriptEndsOnTermAndInt) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("playbox-quit-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string script = (dir / "long.json").string(), shot = (dir / "started.png").string();
  std::ofstream(script) << R"([{"screenshot": ")" << shot << R"("}, {"wait": 3000}])";
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(sig));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Child c;
    c.pid = fork();
    ASSERT_GE(c.pid, 0);
    if (c.pid == 0) {
      dup2(fds[1], 1);
      dup2(fds[1], 2);
      close(fds[0]);
      setenv("PLAYBOX_ASSETS", PLAYBOX_TEST_FIXTURES "/layout/assets", 1);
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      // The window's video driver keeps memory to the end (the sanitizer build's leak check).
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      execl(PLAYBOX_EXE, PLAYBOX_EXE, "--scene", "Faults", "--data-dir", (dir / "data").c_str(), "--script",
            script.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    c.out = fds[0];
    ASSERT_TRUE(c.ReadUntil("script: saved", std::chrono::seconds(120))) << c.text;
    ASSERT_EQ(kill(c.pid, sig), 0);
    // The child's output ends as it exits; then it is reaped, within the same bound.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    c.ReadUntil("\x01never", std::chrono::seconds(60));
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(c.pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < bound)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done != c.pid) {
      kill(c.pid, SIGKILL);
      waitpid(c.pid, &status, 0);
      ADD_FAILURE() << "playbox played on after the signal:\n" << c.text;
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << c.text;
      EXPECT_EQ(WEXITSTATUS(status), 1) << c.text;
      EXPECT_NE(c.text.find("the run ended before the script did"), std::string::npos) << c.text;
    }
    close(c.out);
  }
  std::filesystem::remove_all(dir);
}
