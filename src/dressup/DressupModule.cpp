#include "src/dressup/DressupModule.h"

#include "engine/reflect/TypeRegistry.h"

void InstallDressup() {
  engine::TypeRegistry& r = engine::TypeRegistry::Get();
  if (!r.FirstTime("game.dressup")) return;
}
