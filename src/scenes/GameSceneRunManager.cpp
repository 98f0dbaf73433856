#include "src/scenes/GameSceneRunManager.h"

void GameSceneRunManager::OnFirstFrame() { KeepAcrossScenes(GetObject()); }
