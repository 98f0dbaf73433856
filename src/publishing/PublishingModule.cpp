#include "src/publishing/PublishingModule.h"

#include "engine/reflect/TypeRegistry.h"

void InstallPublishing() {
  engine::TypeRegistry& r = engine::TypeRegistry::Get();
  if (!r.FirstTime("game.publishing")) return;
}
