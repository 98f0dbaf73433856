#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Runtime.h"
#include "engine/object/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/object/Routine.h"
#include "engine/time/Scheduler.h"

namespace engine {

// One running game: its objects, clocks, scheduler, routines, scenes and module services.
class Engine : public Runtime {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();

  static Engine& Current() { return static_cast<Engine&>(Runtime::Current()); }
  static bool HasCurrent() { return Runtime::HasCurrent(); }

  // One frame of the given real length.
  void Step(double realDelta);
  // Process-wide: modules add their frame hooks and services to every engine made afterwards.
  static void AddModuleInstaller(std::string_view key, std::function<void(Engine&)> install);

  World& GetWorld() { return *world_; }
  Clock::State& ClockState() { return clock_; }
  Scheduler::State& SchedulerState() { return *scheduler_; }
  Random::State& RandomState() { return random_; }
  Routines& GetRoutines() { return *routines_; }

 private:
  void Shutdown();

  std::unique_ptr<World> world_;
  Clock::State clock_;
  std::unique_ptr<Scheduler::State> scheduler_;
  Random::State random_;
  std::unique_ptr<Routines> routines_;
  Runtime* previous_ = nullptr;
};

// Registers the types of the engine's own core (transforms, rectangles); call once per process.
void RegisterCoreTypes();

}  // namespace engine
