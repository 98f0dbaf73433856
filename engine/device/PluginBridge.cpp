/*
 * Carries calls out to the plug-in and callbacks back in. A call goes straight to DesktopPlugin on
 * the caller's thread, while a callback is put by Post into a process-wide queue and reaches its
 * handler when DeliverPending runs. The handler tables belong to the current engine. Only the
 * queue is locked, so registering and delivering must stay on one thread.
 */
#include "engine/device/PluginBridge.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/device/DeviceSettings.h"
#include "engine/base/Runtime.h"
#include "engine/object/Component.h"
#include "engine/object/Find.h"

namespace engine {

namespace {

struct Incoming {
  std::string object;
  std::string method;
  std::optional<std::string> text;
};

// Callbacks may come from the plug-in's own threads, before any frame picks them up.
std::mutex& QueueMutex() {
  // Made on first use, which C++ does safely across threads, so a callback can be posted before
  // any engine exists.
  static std::mutex m;
  return m;
}
std::vector<Incoming>& Queue() {
  static std::vector<Incoming> q;
  return q;
}

struct Table {
  Ref<Component> owner;  // keeps its id once the owner is gone
  PluginHandlers handlers;
};

struct BridgeState {
  std::vector<Table> tables;
};

BridgeState& State() { return Runtime::Current().Service<BridgeState>(); }

void Deliver(const Incoming& in) {
  auto& tables = State().tables;
  // Tables of destroyed owners are cleared here, at the next delivery.
  std::erase_if(tables, [](const Table& t) { return !t.owner; });
  bool objectHasTable = false;
  for (size_t i = 0; i < tables.size(); ++i) {
    Component* owner = tables[i].owner.Get();
    // The name is compared at delivery, so the owner's present name counts. When several tables
    // match, the earliest registered one that has the method takes the callback.
    if (!owner || !owner->GetObject() || owner->Name() != in.object) continue;
    objectHasTable = true;
    for (auto& [name, fn] : tables[i].handlers) {
      if (name != in.method) continue;
      // A copy: the handler may register or unregister tables.
      PluginHandler handler = fn;
      handler(in.text.value_or(std::string()));
      // Leaves at once, because the handler may have changed tables and the references held by
      // both loops may no longer be valid.
      return;
    }
  }
  std::string what = "Plug-in callback " + in.object + "." + in.method + " dropped: ";
  if (objectHasTable) Log::Warning(what + "no handler of that name");
  else if (FindObjectIncludingInactive(in.object)) Log::Warning(what + in.object + " takes no plug-in callbacks");
  else Log::Warning(what + "no object " + in.object);
}

}  // namespace

void PluginBridge::Call(std::string_view method) {
  // nullopt keeps a call without an argument distinct from one with an empty string.
  DesktopPlugin::Get().OnCall(DeviceSettings::Get().pluginClass, std::string(method), std::nullopt);
}

void PluginBridge::Call(std::string_view method, std::string_view argument) {
  DesktopPlugin::Get().OnCall(DeviceSettings::Get().pluginClass, std::string(method), std::string(argument));
}

void PluginBridge::RegisterHandlers(Component* owner, PluginHandlers handlers) {
  if (!IsAlive(owner)) {
    Log::Warning("Plug-in handlers of a destroyed component ignored");
    return;
  }
  // Keeps one table for each owner; registering again also moves it behind the others.
  UnregisterHandlers(owner);
  State().tables.push_back({Ref<Component>(owner), std::move(handlers)});
}

void PluginBridge::UnregisterHandlers(const Component* owner) {
  if (!owner) return;
  uint64_t id = owner->InstanceId();
  std::erase_if(State().tables, [id](const Table& t) { return t.owner.Id() == id; });
}

void PluginBridge::Post(std::string objectName, std::string method, std::optional<std::string> text) {
  std::lock_guard<std::mutex> lock(QueueMutex());
  Queue().push_back({std::move(objectName), std::move(method), std::move(text)});
}

void PluginBridge::DeliverPending() {
  std::vector<Incoming> batch;
  {
    std::lock_guard<std::mutex> lock(QueueMutex());
    // Takes the whole queue and lets go of the lock before any handler runs. A handler that called
    // Post under the lock would block on the mutex its own thread holds.
    batch.swap(Queue());
  }
  // What a handler posts now waits for the next frame.
  for (auto& in : batch) Deliver(in);
}

void PluginBridge::ClearPending() {
  std::lock_guard<std::mutex> lock(QueueMutex());
  Queue().clear();
}

}  // namespace engine
