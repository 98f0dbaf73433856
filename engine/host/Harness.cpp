/*
 * Runs a headless engine for tests, with its own folders, a fixed seed and a captured log. Scene
 * loads go straight through Scenes, and the stepping helpers all end in Frame, which runs the
 * test's hook and then one engine step. The folder paths outlive the engine, which lets a restart
 * find the same data.
 */
#include "engine/host/Harness.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/object/Find.h"
#include "engine/scene/Scenes.h"

namespace engine {

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  std::error_code ec;
  std::string tmp = std::filesystem::temp_directory_path(ec).string();
  if (ec) tmp = "/tmp";
  std::string base = tmp + "/playbox-test-XXXXXX";
  // mkdtemp writes the chosen name over the six X's, so it needs a writable, null-terminated
  // buffer.
  std::vector<char> buf(base.begin(), base.end());
  buf.push_back('\0');
  char* made = ::mkdtemp(buf.data());
  std::string root = made ? made : tmp;
  dataDir_ = options_.dataDir.empty() ? root + "/data" : options_.dataDir;
  cacheDir_ = root + "/cache";
  for (const std::string& dir : {dataDir_, cacheDir_}) {
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("Harness: cannot make " + dir + ": " + ec.message());
  }
  // Capture starts before the engine does, so start-up messages are in the log too.
  logs_ = std::make_unique<LogCapture>();
  StartEngine();
}

Harness::~Harness() {
  engine_.reset();
  if (!options_.keepDataDir) {
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(cacheDir_).parent_path(), ec);
  }
}

void Harness::StartEngine() {
  EngineOptions eo;
  eo.seed = options_.seed;
  eo.seedGiven = true;
  eo.assetsRoot = options_.assetsRoot;
  eo.dataDir = dataDir_;
  eo.cacheDir = cacheDir_;
  eo.headless = true;
  eo.screenWidth = options_.screenWidth;
  eo.screenHeight = options_.screenHeight;
  eo.landscapeOnly = options_.landscapeOnly;
  engine_ = std::make_unique<Engine>(eo);
}

void Harness::Restart() {
  // The old engine must be gone first: its shutdown saves to the folder the new one reads, and the
  // new one must not record it as the runtime to restore.
  engine_.reset();
  StartEngine();
}

bool Harness::LoadScene(std::string_view name) {
  if (Scenes::BuildList().empty()) Scenes::LoadBuildList();
  return Scenes::LoadNow(name);
}

bool Harness::LoadSceneText(std::string_view name, const std::string& json) { return Scenes::LoadNowFromText(name, json); }

bool Harness::LoadSceneFile(const std::string& path, std::string_view name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Harness: cannot read " + path);
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string n = name.empty() ? std::filesystem::path(path).stem().string() : std::string(name);
  return Scenes::LoadNowFromText(n, ss.str());
}

bool Harness::RunBuildList() {
  if (!Scenes::LoadBuildList() || Scenes::BuildList().empty()) return false;
  return Scenes::LoadNow(Scenes::BuildList()[0]);
}

void Harness::Frame(double realDelta) {
  if (beforeFrame_) beforeFrame_();
  engine_->Step(realDelta);
}

void Harness::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void Harness::Seconds(double seconds) {
  // Subtracting 1e-9 absorbs rounding error in the division, so 0.5 s gives 30 frames, not 31,
  // while 0.51 s (30.6 frames) rounds up to 31.
  int n = static_cast<int>(std::ceil(seconds / kStep - 1e-9));
  Frames(n);
}

bool Harness::FramesUntil(const std::function<bool()>& condition, double seconds) {
  const int limit = static_cast<int>(std::ceil(seconds / kStep - 1e-9));
  // Tested before each frame and once after the last, so a condition that already holds costs no
  // frame.
  for (int i = 0; i < limit; ++i) {
    if (condition()) return true;
    Frame();
  }
  return condition();
}

SceneObject* Harness::Find(std::string_view path) { return FindObject(path); }
SceneObject* Harness::FindAny(std::string_view path) { return FindObjectIncludingInactive(path); }

}  // namespace engine
