/*
 * Routes the story game's scene changes through MySceneLoader: each change first asks Refused,
 * then calls MySuperInvoke::KillAll, then requests the load.
 */
#include "src/scenes/SceneChangeCtrl.h"

#include "src/core/MySuperInvoke.h"
#include "src/publishing/MyADManager.h"
#include "src/scenes/MySceneLoader.h"

namespace {

// The first change of a scene wins: a second button pressed meanwhile does nothing.
bool Refused(const char* what) {
  if (!MySceneLoader::ChangeUnderWay()) return false;
  Log::Info(std::string("SceneChangeCtrl: a scene change is under way; ") + what + " is refused");
  return true;
}

}  // namespace

void SceneChangeCtrl::ToMap() {
  if (Refused("ToMap")) return;
  // Comes after the refusal check, so a rejected press does not cancel calls that the change
  // already under way may be waiting on.
  MySuperInvoke::KillAll();
  MySceneLoader::LoadScene(kMapScene);
}

void SceneChangeCtrl::ToStart() {
  if (Refused("ToStart")) return;
  MySuperInvoke::KillAll();
  MySceneLoader::LoadScene(kStartScene);
}

void SceneChangeCtrl::ToScence(const std::string& name) {
  if (Refused("ToScence")) return;
  MySuperInvoke::KillAll();
  MySceneLoader::LoadScene(name);
  MyADManager* m = MyADManager::Instance();
  // The load has already been requested, so returning here, without an ad manager or outside the
  // Honor edition, skips only the interstitial.
  if (!m || m->aDType != ADType::Honor) return;
  if (name == "LV3")
    MyADManager::StaticShowJuHeInterstitial();
  else
    MyADManager::StaticShowAdmobInterstitial();
}

void SceneChangeCtrl::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<SceneChangeCtrl>("SceneChangeCtrl")
      .Method("ToMap", &SceneChangeCtrl::ToMap)
      .Method("ToStart", &SceneChangeCtrl::ToStart)
      .Method("ToScence", &SceneChangeCtrl::ToScence);
}
