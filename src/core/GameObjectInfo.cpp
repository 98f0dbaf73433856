#include "src/core/GameObjectInfo.h"

void GameObjectInfo::EditorInitWithSelf() { valueName = Name(); }
