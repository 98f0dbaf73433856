#include "src/scenes/SceneChangeCtrl.h"

#include "src/core/MySuperInvoke.h"
#include "src/publishing/MyADManager.h"
#include "src/scenes/MySceneLoader.h"

void SceneChangeCtrl::ToMap() {
  MySuperInvoke::KillAll();
  MySceneLoader::LoadScene(kMapScene);
}

void SceneChangeCtrl::ToStart() {
  MySuperInvoke::KillAll();
  MySceneLoader::LoadScene(kStartScene);
}

void SceneChangeCtrl::ToScence(const std::string& name) {
  MySuperInvoke::KillAll();
  MySceneLoader::LoadScene(name);
  MyADManager* m = MyADManager::Instance();
  if (!m || m->aDType != ADType::Honor) return;
  if (name == "LV3")
    MyADManager::StaticShowJuHeInterstitial();
  else
    MyADManager::StaticShowAdmobInterstitial();
}
