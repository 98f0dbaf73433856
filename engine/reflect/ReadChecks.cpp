/*
 * Explains why a call by method name finds no receiver, and keeps the checks run on record values
 * after a read. Checks are stored by exact record type, so a derived record doesn't pick up its
 * base's check.
 */
#include "engine/reflect/ReadChecks.h"

#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool HasMethodNamed(const TypeInfo* type, std::string_view method) {
  for (const TypeInfo* t = type; t; t = t->base)
    for (auto& m : t->methods)
      if (m.name == method) return true;
  return false;
}

// Built on first use, so it is ready even for a check set during static initialization.
std::unordered_map<const TypeInfo*, std::function<void(void*, ReadContext&)>>& Checks() {
  static std::unordered_map<const TypeInfo*, std::function<void(void*, ReadContext&)>> checks;
  return checks;
}

}  // namespace

// An empty result means some component can take the call; without arg, the name alone decides.
// Otherwise named tells a method that rejects the argument from one that doesn't exist.
std::string NoReceiverReason(SceneObject* target, std::string_view method, const TypeInfo* narrow, const Variant* arg) {
  bool named = false;
  for (auto& receiver : target->Components()) {
    const TypeInfo* t = receiver->GetTypeInfo();
    if (!t || (narrow && !t->IsA(narrow))) continue;
    if (!HasMethodNamed(t, method)) continue;
    if (!arg || FindMethod(t, method, *arg)) return "";
    named = true;
  }
  const std::string name(method);
  const std::string on = narrow ? " (on " + narrow->name + ")" : "";
  if (named) return "no method \"" + name + "\" of \"" + target->Name() + "\"" + on + " takes the argument given";
  return "no component of \"" + target->Name() + "\" has a method \"" + name + "\"" + on;
}

void SetRecordReadCheck(const TypeInfo* record, std::function<void(void* value, ReadContext& ctx)> check) {
  if (!record || record->isComponent) {
    Log::Error("SetRecordReadCheck: not a registered record type");
    return;
  }
  // A later check for the same record replaces the earlier one.
  Checks()[record] = std::move(check);
}

void RunRecordReadCheck(const TypeInfo* record, void* value, ReadContext& ctx) {
  auto it = Checks().find(record);
  if (it != Checks().end()) it->second(value, ctx);
}

}  // namespace engine
