#include "src/scenes/GameSceneRunManager.h"

void GameSceneRunManager::OnFirstFrame() { KeepAcrossScenes(GetObject()); }

void GameSceneRunManager::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<GameSceneRunManager>("GameSceneRunManager").Method("Play", &GameSceneRunManager::Play);
}
