/*
 * Keeps the pointer to the current runtime and the process-wide installer list, and runs each
 * runtime's hooks and services. MakeCurrent returns the previous runtime, which the caller hands
 * back to Restore. Installers are stored by key and later run on a given runtime, in the order
 * they were added.
 */
#include "engine/base/Runtime.h"

#include <cassert>

namespace engine {
namespace {
Runtime* g_current = nullptr;
std::vector<std::pair<std::string, std::function<void(Runtime&)>>>& Installers() {
  static std::vector<std::pair<std::string, std::function<void(Runtime&)>>> v;
  return v;
}
}  // namespace

size_t detail::NextServiceIndex() {
  static size_t next = 0;
  return next++;
}

Runtime::Runtime(EngineOptions options) : options_(std::move(options)) {}
Runtime::~Runtime() = default;

Runtime& Runtime::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

Runtime* Runtime::MakeCurrent() { return std::exchange(g_current, this); }
void Runtime::Restore(Runtime* previous) { g_current = previous; }

void Runtime::AddModuleInstaller(std::string_view key, std::function<void(Runtime&)> install) {
  // A key already present keeps its first installer, so repeated registration is harmless.
  for (auto& [k, f] : Installers())
    if (k == key) return;
  Installers().emplace_back(std::string(key), std::move(install));
}

void Runtime::RunInstallers() {
  for (auto& [k, install] : Installers()) install(*this);
}

void Runtime::AddHook(FrameStep step, std::function<void()> fn) { hooks_.emplace_back(step, std::move(fn)); }

void Runtime::RunHooks(FrameStep step) {
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].first == step) hooks_[i].second();
}

void Runtime::RunShutdownHooks() {
  for (auto& h : shutdownHooks_) h();
  shutdownHooks_.clear();
}

void Runtime::DestroyServices() {
  while (!owned_.empty()) {
    auto last = std::move(owned_.back());
    owned_.pop_back();
    // Newest go first, so a service can still use older ones while it is destroyed. Its slot is
    // cleared beforehand so that lookups no longer find it.
    slots_[last.first] = nullptr;
    last.second.reset();
  }
}

}  // namespace engine
