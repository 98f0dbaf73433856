#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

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
  int screenWidth = 1334;
  int screenHeight = 750;
};

// One running game: its objects, clocks, scheduler, routines, scenes and module services.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // One frame of the given real length.
  void Step(double realDelta);
  void AddHook(FrameStep step, std::function<void()> fn);
  // Runs when this engine shuts down, before its services go.
  void AddShutdownHook(std::function<void()> fn) { shutdownHooks_.push_back(std::move(fn)); }
  // Process-wide resets of game statics, run whenever an engine shuts down.
  static void AddStaticReset(std::function<void()> fn);
  // Process-wide: modules add their frame hooks and services to every engine made afterwards.
  static void AddModuleInstaller(std::string_view key, std::function<void(Engine&)> install);

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  const EngineOptions& GetOptions() const { return options_; }
  World& GetWorld() { return *world_; }
  Clock::State& ClockState() { return clock_; }
  Scheduler::State& SchedulerState() { return scheduler_; }
  Random::State& RandomState() { return random_; }
  Routines& GetRoutines() { return *routines_; }

  // Per-engine state of a module, made on first use and destroyed with the engine (newest first).
  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return static_cast<Holder<T>*>(it->second.get())->value;
    auto holder = std::make_unique<Holder<T>>();
    T* raw = &holder->value;
    services_[typeid(T)] = std::unique_ptr<ServiceBase>(holder.release());
    serviceOrder_.push_back(typeid(T));
    return *raw;
  }
  template <class T>
  T* FindService() {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : &static_cast<Holder<T>*>(it->second.get())->value;
  }

  bool InFrame() const { return inFrame_; }

 private:
  struct ServiceBase {
    virtual ~ServiceBase() = default;
  };
  template <class T>
  struct Holder : ServiceBase {
    T value;
  };
  void RunHooks(FrameStep step);
  void Shutdown();

  EngineOptions options_;
  std::unique_ptr<World> world_;
  Clock::State clock_;
  Scheduler::State scheduler_;
  Random::State random_;
  std::unique_ptr<Routines> routines_;
  std::unordered_map<std::type_index, std::unique_ptr<ServiceBase>> services_;
  std::vector<std::type_index> serviceOrder_;
  std::vector<std::pair<FrameStep, std::function<void()>>> hooks_;
  std::vector<std::function<void()>> shutdownHooks_;
  Engine* previous_ = nullptr;
  bool quitRequested_ = false;
  bool inFrame_ = false;
};

// Registers the types of the engine's own core (transforms, rectangles); call once per process.
void RegisterCoreTypes();

}  // namespace engine
