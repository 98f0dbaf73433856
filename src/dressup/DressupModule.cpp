#include "src/dressup/DressupModule.h"

#include "engine/reflect/TypeRegistry.h"
#include "src/dressup/ImageChange.h"

void InstallDressup() {
  engine::TypeRegistry& r = engine::TypeRegistry::Get();
  if (!r.FirstTime("game.dressup")) return;
  r.ComponentType<ImageChange>("ImageChange").Field("width", &ImageChange::width).Field("height", &ImageChange::height);
}
