/*
 * Keeps the current food reference and a playing flag, and passes the finish calls on to their
 * events. Playing is switched on by the first frame or by Play, and no method here switches it
 * off.
 */
#include "src/interaction/tools/EatFoodMouthCtrl.h"

#include "src/core/LimitExec.h"

void EatFoodMouthCtrl::ChangeFoodImage(Component* value) { foodImage.Reset(value); }

void EatFoodMouthCtrl::OnFrame() {
  if (!isPlaying || !foodImage) return;
  LimitExec::Instance()->IsUsable("Check", 0.1f, this);
}

void EatFoodMouthCtrl::Register() {
  auto& r = TypeRegistry::Get();
  using E = EatFoodMouthCtrl;
  r.ComponentType<E>("EatFoodMouthCtrl")
      .Field("foodImage", &E::foodImage)
      .Field("eatTime", &E::eatTime)
      .Field("eatStartEvent", &E::eatStartEvent)
      .Field("fin1TimeEvent", &E::fin1TimeEvent)
      .Field("finEvent", &E::finEvent)
      .Method("Play", &E::Play)
      .Method("ChangeFoodImage", &E::ChangeFoodImage)
      .Method("Finish", &E::Finish)
      .Method("Finish1Time", &E::Finish1Time);
}
