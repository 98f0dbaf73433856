#include "src/interaction/InteractionModule.h"

#include "engine/reflect/TypeRegistry.h"

void InstallInteraction() {
  engine::TypeRegistry& r = engine::TypeRegistry::Get();
  if (!r.FirstTime("game.interaction")) return;
}
