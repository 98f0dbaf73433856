// Prints every registered type with its base, its fields (and the value a fresh one writes) and its
// callable methods, in name order: type_dump > types.txt. Two dumps
// compared show whether a change of code moved anything the scene files and callers see.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/host/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "src/AllModules.h"

namespace {
const char* ArgName(engine::ArgKind k) {
  switch (k) {
    case engine::ArgKind::None: return "";
    case engine::ArgKind::Bool: return "bool";
    case engine::ArgKind::Int: return "int";
    case engine::ArgKind::Float: return "float";
    case engine::ArgKind::String: return "string";
    case engine::ArgKind::Vec2: return "Vec2";
    case engine::ArgKind::Vec3: return "Vec3";
    case engine::ArgKind::Object: return "object";
    case engine::ArgKind::Component: return "component";
  }
  return "?";
}
}  // namespace

int main() {
  using namespace engine;
  Log::SetMinimumPrintLevel(LogLevel::Error);
  InstallEverything();
  EngineOptions o;
  o.seedGiven = true;
  Engine e(o);
  TypeRegistry& r = TypeRegistry::Get();
  for (const TypeInfo* t : r.AllTypes()) {
    std::printf("%s %s : %s\n", t->isComponent ? "component" : "record", t->name.c_str(),
                t->base ? t->base->name.c_str() : "-");
    std::shared_ptr<void> fresh;
    if (t->isComponent && t->createComponent) {
      std::shared_ptr<Component> c = t->createComponent();
      fresh = std::shared_ptr<void>(c, static_cast<Component*>(c.get()));
    } else if (t->createRecord) {
      fresh = t->createRecord();
    }
    for (const FieldInfo& f : t->fields) {
      std::string value = "?";
      if (fresh && f.write) {
        WriteContext ctx;
        value = f.write(fresh.get(), ctx).dump();
      }
      std::printf("  field %s = %s\n", f.name.c_str(), value.c_str());
    }
    for (const MethodInfo& m : t->methods) std::printf("  method %s(%s)\n", m.name.c_str(), ArgName(m.arg));
  }
  return 0;
}
