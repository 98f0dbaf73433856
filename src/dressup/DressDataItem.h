/*
 * One item: its prefabs and the id that DressData searches for.
 */
#pragma once
#include "src/core/EngineUse.h"

struct DressDataItem {
  int id = 0;
  Ref<SceneObject> iconPrefab;
  Ref<SceneObject> prefab;
  Ref<SceneObject> prefab2;
  Ref<SceneObject> prefab3;
  static void Register();
};
