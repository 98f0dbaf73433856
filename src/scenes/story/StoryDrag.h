#pragma once
// What the story levels' drag images and drop targets share.
#include "engine/input/PointerEvents.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

namespace storydrag {

// Puts the moved object's pivot under the finger, on the plane of its own rectangle.
inline void Follow(SceneObject* moved, const PointerEventData& data) {
  if (!moved) return;
  UIRect* rect = moved->GetRect();
  Vec3 world;
  if (rect && data.ScreenToWorldPointInRectangle(rect, world)) moved->GetTransform()->SetPosition(world);
}

// Whether the object's canvas group catches pointer hits (a target that does not never sees the
// pointer enter).
inline void SetHitTestable(SceneObject* o, bool on) {
  if (o) o->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = on;
}

inline void SetGroup(SceneObject* o, float alpha, bool hits) {
  if (!o) return;
  auto* group = o->GetOrAddComponent<CanvasGroup>();
  group->SetAlpha(alpha);
  group->blocksRaycasts = hits;
}

inline void SetAlpha(SceneObject* o, float alpha) {
  if (o) o->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

inline void SetActive(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

inline void SetImageEnabled(SceneObject* o, bool on) {
  if (!o) return;
  if (auto* image = o->GetComponent<Image>()) image->SetEnabled(on);
}

}  // namespace storydrag
