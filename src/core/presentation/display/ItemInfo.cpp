#include "src/core/presentation/display/ItemInfo.h"

#include "engine/ui/CanvasGroup.h"
#include "src/core/MethodExtensionForTransform.h"

ItemInfo::ItemInfo(SceneObject* gameObject) : go(gameObject) {
  if (!IsAlive(gameObject)) return;
  UIRect* rect = gameObject->EnsureRect();
  startPosition = rect->AnchoredPosition3D();
  startRotation = rect->LocalEulerAngles();
  startScale = rect->LocalScale();
  if (CanvasGroup* g = MethodExtensionForEngine::GetOrAddComponent<CanvasGroup>(gameObject)) startAlpha = g->Alpha();
}
