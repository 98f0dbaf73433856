/*
 * Captures an object's position, rotation, scale and alpha at construction, as the values that
 * animations later start from or return to.
 */
#include "src/core/presentation/display/ItemInfo.h"

#include "engine/ui/CanvasGroup.h"
#include "src/core/MethodExtensionForTransform.h"

ItemInfo::ItemInfo(SceneObject* gameObject) : go(gameObject) {
  // A null or dead object keeps the defaults, such as scale 1 and alpha 1.
  if (!IsAlive(gameObject)) return;
  UIRect* rect = gameObject->EnsureRect();
  startPosition = rect->AnchoredPosition3D();
  startRotation = rect->LocalEulerAngles();
  startScale = rect->LocalScale();
  // Capture at rest: a half-faded item would keep 0.5 as its full alpha.
  if (CanvasGroup* g = MethodExtensionForEngine::GetOrAddComponent<CanvasGroup>(gameObject)) startAlpha = g->Alpha();
}

void ItemInfo::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<ItemInfo>("ItemInfo")
      .Field("go", &ItemInfo::go)
      .Field("startPosition", &ItemInfo::startPosition)
      .Field("startRotation", &ItemInfo::startRotation)
      .Field("startScale", &ItemInfo::startScale)
      .Field("startAlpha", &ItemInfo::startAlpha);
}
