#include "src/scenes/ScenesModule.h"

#include "engine/reflect/TypeRegistry.h"

void InstallScenes() {
  engine::TypeRegistry& r = engine::TypeRegistry::Get();
  if (!r.FirstTime("game.scenes")) return;
}
