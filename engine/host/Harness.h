#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/host/Engine.h"
#include "engine/object/SceneObject.h"

namespace engine {

struct HarnessOptions {
  uint64_t seed = 1;
  std::string assetsRoot;  // empty: the project's assets
  // The window's size; the screen's too unless the game is letterboxed in it.
  int screenWidth = 1334;
  int screenHeight = 750;
  // The game lays out for landscape only: a window narrower than 4:3 letterboxes it (Screen.h).
  bool landscapeOnly = false;
  bool keepDataDir = false;
  // A data folder to play over (a later visit); kept. Empty: a fresh private one.
  std::string dataDir;
};

// A headless engine for tests: fixed 1/60 s frames, a private data folder, the log captured.
class Harness {
 public:
  static constexpr double kStep = 1.0 / 60.0;

  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Engine& GetEngine() { return *engine_; }
  LogCapture& Logs() { return *logs_; }
  const std::string& DataDir() const { return dataDir_; }
  const std::string& CacheDir() const { return cacheDir_; }

  // A scene of the build list, loaded at once.
  bool LoadScene(std::string_view name);
  // A scene given as file text or read from a file (fixtures).
  bool LoadSceneText(std::string_view name, const std::string& json);
  bool LoadSceneFile(const std::string& path, std::string_view name = "");
  // Reads the build list and loads its first scene.
  bool RunBuildList();

  void Frame(double realDelta = kStep);
  // Runs before every frame the harness steps, its own helpers' frames included (tests that settle
  // outside work, such as replies of a local server, between frames).
  void BeforeEachFrame(std::function<void()> fn) { beforeFrame_ = std::move(fn); }
  void Frames(int count);
  // Whole fixed frames covering the given seconds of real time.
  void Seconds(double seconds);
  // Whole frames until the condition holds or the seconds run out; answers whether it held.
  bool FramesUntil(const std::function<bool()>& condition, double seconds = 30);

  SceneObject* Find(std::string_view path);
  SceneObject* FindAny(std::string_view path);

  // Shuts the engine down and starts a new one over the same data folder (a game restart).
  void Restart();

 private:
  void StartEngine();
  HarnessOptions options_;
  std::string dataDir_;
  std::string cacheDir_;
  std::unique_ptr<LogCapture> logs_;
  std::unique_ptr<Engine> engine_;
  std::function<void()> beforeFrame_;
};

}  // namespace engine
