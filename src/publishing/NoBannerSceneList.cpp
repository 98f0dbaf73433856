/*
 * Answers whether the banner may show in the active scene: not while the overseas exit dialog is
 * up, nor in a listed scene.
 */
#include "src/publishing/NoBannerSceneList.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "src/publishing/ShellPeers.h"

bool NoBannerSceneList::IsCanShowBanner() const {
  if (ShellPeers::IsOverseasExitShowing()) return false;
  // Only the scene's name is lowered, so "Map" matches the entry "map", while an entry written
  // "Map" would match nothing.
  const std::string s = ToLowerAscii(Scenes::ActiveSceneName());
  return std::find(sceneNameList_NoBanner.begin(), sceneNameList_NoBanner.end(), s) == sceneNameList_NoBanner.end();
}

void NoBannerSceneList::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<NoBannerSceneList>("NoBannerSceneList")
      .Field("sceneNameList_NoBanner", &NoBannerSceneList::sceneNameList_NoBanner)
      .Field("finEvent", &NoBannerSceneList::finEvent)
      .Method("Play", &NoBannerSceneList::Play)
      .Method("Finish", &NoBannerSceneList::Finish);
}
