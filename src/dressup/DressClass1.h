/*
 * One category entry: a garment kind, Error until set, and its icon prefab.
 */
#pragma once
#include "src/core/EngineUse.h"
#include "src/dressup/DressType.h"

struct DressClass1 {
  DressType type = DressType::Error;
  Ref<SceneObject> iconPrefab;
  static void Register();
};
