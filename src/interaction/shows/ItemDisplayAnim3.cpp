/*
 * Raises an item to the top, reveals it and scales it, then leaves the ending to the base's
 * EndShowLater, timed to match the scale tween.
 */
#include "src/interaction/shows/ItemDisplayAnim3.h"

#include "engine/tween/Tween.h"
#include "src/core/presentation/anim/MyUGUI.h"

void ItemDisplayAnim3::OnCreated() { MyUGUI::FadeWithRay(GetTransform(), 0, 0); }

void ItemDisplayAnim3::ShowItem() {
  RaiseToTop(GetObject());
  MyUGUI::FadeWithRay(GetTransform(), 1, 0);
  // The tween starts from the item's current scale, so an item at 1 with the default scaleEndValue
  // of 1 keeps its size.
  Tweens::Scale(GetTransform(), scaleEndValue, time);
  EndShowLater(time, AutoParticle, "huanyifu");
}

void ItemDisplayAnim3::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDisplayAnim3, ItemDisplayAnimBase>("ItemDisplayAnim3")
      .Field("time", &ItemDisplayAnim3::time)
      .Field("scaleEndValue", &ItemDisplayAnim3::scaleEndValue)
      .Field("AutoParticle", &ItemDisplayAnim3::AutoParticle)
      .Field("finEvent", &ItemDisplayAnim3::finEvent)
      .Method("Show", &ItemDisplayAnim3::ShowItem)
      .Method("Play", &ItemDisplayAnim3::Play)
      .Method("Finish", &ItemDisplayAnim3::Finish);
}
