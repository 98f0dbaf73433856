#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Places in the frame where modules hook in; the rest of the frame is the engine's own.
enum class FrameStep {
  Input,       // 1: platform events into input state
  Events,      // 2: the event system's ray tests and pointer steps
  Tweens,      // 5
  Contacts,    // 7: trigger and collision contacts
  Draw,        // 9: drawing
  EndOfFrame,  // after drawing and end-of-frame waits
};

struct EngineOptions {
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string assetsRoot;  // empty: PLAYBOX_ASSETS, else the built-in path
  std::string dataDir;     // empty: PLAYBOX_DATA_DIR, else the user's data folder
  std::string cacheDir;    // empty: PLAYBOX_CACHE_DIR, else the user's cache folder
  bool headless = true;
  // The window's size; the screen's too unless a landscape-only game is letterboxed in it.
  int screenWidth = 1334;
  int screenHeight = 750;
  bool landscapeOnly = false;  // engine/render/Screen.h
};

namespace detail {
size_t NextServiceIndex();
template <class T>
size_t ServiceIndex() {
  static const size_t index = NextServiceIndex();
  return index;
}
}  // namespace detail

// What every floor may reach of the running engine: its options, per-engine services, frame steps and
// module installers. The host's Engine is the one kind of runtime; the floors below it see only this.
class Runtime {
 public:
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  void AddHook(FrameStep step, std::function<void()> fn);
  // Runs when this engine shuts down, before its services go.
  void AddShutdownHook(std::function<void()> fn) { shutdownHooks_.push_back(std::move(fn)); }
  // Process-wide: modules add their frame hooks and services to every engine made afterwards.
  static void AddModuleInstaller(std::string_view key, std::function<void(Runtime&)> install);

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  const EngineOptions& GetOptions() const { return options_; }
  bool InFrame() const { return inFrame_; }

  // Per-engine state of a module, made on first use and destroyed with the engine (newest first). What
  // a module keeps for the run lives in one of these, so the next engine starts from its defaults.
  template <class T>
  T& Service() {
    size_t i = detail::ServiceIndex<T>();
    if (i < slots_.size() && slots_[i]) return *static_cast<T*>(slots_[i]);
    auto holder = std::make_unique<Holder<T>>();
    T* raw = &holder->value;
    owned_.push_back({i, std::move(holder)});
    Slot(i) = raw;
    return *raw;
  }
  template <class T>
  T* FindService() {
    size_t i = detail::ServiceIndex<T>();
    return i < slots_.size() ? static_cast<T*>(slots_[i]) : nullptr;
  }

 protected:
  explicit Runtime(EngineOptions options);
  ~Runtime();

  // An object the engine owns itself, found like a service until withdrawn.
  template <class T>
  void Provide(T* value) {
    Slot(detail::ServiceIndex<T>()) = value;
  }
  template <class T>
  void Withdraw() {
    Slot(detail::ServiceIndex<T>()) = nullptr;
  }
  void RunHooks(FrameStep step);
  void RunShutdownHooks();
  void DestroyServices();
  // The installers, in the order they were added, for a new engine.
  void RunInstallers();
  // Makes this the current runtime and returns the one before.
  Runtime* MakeCurrent();
  static void Restore(Runtime* previous);

  EngineOptions options_;
  bool quitRequested_ = false;
  bool inFrame_ = false;

 private:
  struct ServiceBase {
    virtual ~ServiceBase() = default;
  };
  template <class T>
  struct Holder : ServiceBase {
    T value;
  };
  void*& Slot(size_t i) {
    if (i >= slots_.size()) slots_.resize(i + 1, nullptr);
    return slots_[i];
  }

  std::vector<void*> slots_;
  std::vector<std::pair<size_t, std::unique_ptr<ServiceBase>>> owned_;  // in the order they were made
  std::vector<std::pair<FrameStep, std::function<void()>>> hooks_;
  std::vector<std::function<void()>> shutdownHooks_;
};

}  // namespace engine
