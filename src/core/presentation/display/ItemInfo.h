#pragma once
#include "src/core/EngineUse.h"

// The rest state of an animated item, captured once: every animation starts from it or returns to it.
struct ItemInfo {
  Ref<SceneObject> go;
  Vec3 startPosition;  // anchored 3D position of the item's rectangle
  Vec3 startRotation;  // local Euler angles
  Vec3 startScale{1, 1, 1};
  float startAlpha = 1;  // of the item's canvas group (added when missing)

  ItemInfo() = default;
  explicit ItemInfo(SceneObject* gameObject);

  static void Register();
};
