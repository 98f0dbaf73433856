#include "src/interaction/InteractionModule.h"

#include "engine/host/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "src/interaction/Guide.h"

namespace {

void RegisterGuide(TypeRegistry& r) {
  r.ComponentType<Guide>("Guide")
      .Field("hand", &Guide::hand)
      .Field("finger", &Guide::finger)
      .Field("circle", &Guide::circle)
      .Field("ClickPosition", &Guide::ClickPosition)
      .Field("arrow", &Guide::arrow)
      .Field("arrowLeft", &Guide::arrowLeft)
      .Field("particleCircle", &Guide::particleCircle)
      .Method("CreateAt", static_cast<void (Guide::*)(Transform*)>(&Guide::CreateAt))
      .Method("CreateArrowAt", static_cast<void (Guide::*)(Transform*)>(&Guide::CreateArrowAt))
      .Method("Cancel", &Guide::Cancel)
      .Method("End", &Guide::End);
}

}  // namespace

void InstallInteraction() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("game.interaction")) return;
  RegisterGuide(r);
  Engine::AddStaticReset([] { Guide::ResetStatics(); });
}
