/*
 * Keeps its object alive across scene changes from the first frame on, and hands out the flag
 * stored in ScenesState by reference, so callers can also write it.
 */
#include "src/scenes/GameSceneRunManager.h"

#include "src/scenes/ScenesState.h"

bool& GameSceneRunManager::IsFirstClickExitBtn() { return ScenesState::Get().IsFirstClickExitBtn; }

void GameSceneRunManager::OnFirstFrame() { KeepAcrossScenes(GetObject()); }

void GameSceneRunManager::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<GameSceneRunManager>("GameSceneRunManager").Method("Play", &GameSceneRunManager::Play);
}
