/*
 * Copies the object's current name into valueName on request; a later rename does not update it.
 */
#include "src/core/GameObjectInfo.h"

void GameObjectInfo::EditorInitWithSelf() { valueName = Name(); }

void GameObjectInfo::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<GameObjectInfo>("GameObjectInfo")
      .Field("valueName", &GameObjectInfo::valueName)
      .Method("EditorInitWithSelf", &GameObjectInfo::EditorInitWithSelf);
}
