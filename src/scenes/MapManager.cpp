/*
 * Wires each map button to the name at the same index; a tap stores that name as the game name
 * and, if the limiter allows it, loads the one scene "FenJian" after 1.5 s.
 */
#include "src/scenes/MapManager.h"

#include "engine/time/Clock.h"
#include "src/core/LimitExec.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/scenes/MySceneLoader.h"

void MapManager::OnFirstFrame() {
  for (size_t i = 0; i < btnArray.size(); ++i) {
    Button* b = btnArray[i].Get();
    if (!b) continue;
    // The name is copied into the listener; a button beyond the end of the name list passes an
    // empty one.
    const std::string name = i < sceneNameArray.size() ? sceneNameArray[i] : std::string();
    b->onClick.AddListener([this, name] { ToScene(name); }, this);
  }
  // Restores normal speed in case the scene before left time slowed or stopped.
  Clock::SetTimeScale(1);
}

void MapManager::ToScene(const std::string& sceneName) {
  PlayerSaveDataEx::SetGameName(sceneName);
  if (!LimitExec::Instance()->IsUsable("MapBtnClick", 10, this)) return;
  MySuperInvoke::Run(1.5f, [] { MySceneLoader::LoadScene("FenJian"); });
}

void MapManager::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MapManager>("MapManager")
      .Field("btnArray", &MapManager::btnArray)
      .Field("sceneNameArray", &MapManager::sceneNameArray)
      .Field("finEvent", &MapManager::finEvent)
      .Method("ToScene", &MapManager::ToScene)
      .Method("Finish", &MapManager::Finish)
      .Method("Play", &MapManager::Play);
}
