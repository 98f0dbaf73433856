// The scene loader's hooks: what MyADManager shows or hides as a scene change starts and ends.
#include <string>

#include "engine/scene/Scenes.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/MyADManagerShared.h"
#include "src/publishing/ShellPeers.h"

using namespace ad_manager;

void MyADManager::OnSceneLoadStart(const std::string& sceneName) {
  MyADManager* m = Instance();
  if (!m) return;
  // Hidden before any edition's rule is looked at, since several branches below return early.
  StaticHideBanner();
  const std::string s = ToLowerAscii(sceneName);
  if (m->isStandbyShowInterAD) {
    // The flag serves one scene load: it is cleared before the request, and the edition's own
    // rules are skipped for that load.
    m->isStandbyShowInterAD = false;
    StaticShowAdmobInterstitial();
    return;
  }
  switch (m->aDType) {
    case ADType::Oppo:
    case ADType::Vivo: {
      const auto& list = m->aDType == ADType::Oppo ? m->sceneNameList_Inter_oppo : m->sceneNameList_Inter_vivo;
      // A native ad scene wins over the edition's list, so a name in both gets no interstitial.
      if (Contains(m->theNamesShowNativeAD, s) || !Contains(list, s)) return;
      StaticShowAdmobInterstitial();
      return;
    }
    case ADType::Honor: {
      if (Contains(m->theNamesShowNativeAD, s)) return;
      const bool admob = Contains(m->sceneNameList_Inter_honor, s);
      const bool juHe = Contains(m->sceneNameList_InterJuhe_honor, s);
      // Only a scene in both lists uses up a counted turn, giving four Admob requests to one JuHe;
      // a scene in a single list leaves the count alone.
      if (admob && juHe) {
        if (m->CountedChoiceIsFirst()) StaticShowAdmobInterstitial();
        else StaticShowJuHeInterstitial();
      } else if (admob) {
        StaticShowAdmobInterstitial();
      } else if (juHe) {
        StaticShowJuHeInterstitial();
      }
      return;
    }
    case ADType::Google:
    case ADType::HonorHaiWai:
      Log::Info("OnSceneLoadStart:" + Scenes::ActiveSceneName());
      return;
    default:
      StaticShowADWhenTimeOver();
      return;
  }
}

void MyADManager::OnSceneLoadEnd() {
  MyADManager* m = Instance();
  if (!m) return;
  const std::string active = Scenes::ActiveSceneName();
  m->AddFirebaseInfo("SceneLoadEnd:" + active);
  // Must come before the banner: closing clears isNativeADShowing, which would otherwise make
  // Google's check in StaticShowBanner refuse.
  StaticCloseNative();
  if (m->aDType != ADType::HonorHaiWai) {
    StaticShowBanner();
    return;
  }
  const std::string s = ToLowerAscii(active);
  StartCanvasPeer* canvas = ShellPeers::OverseasCanvas();
  // With no canvas, only the native ad list can make a scene quiet.
  const bool quiet = (canvas && Contains(canvas->NoBannerScenes(), s)) || Contains(m->theNamesShowNativeAD, s);
  if (m->HaiWaiInterADShowType == 0) {
    // The studio's scenes are tested before quiet, so a scene in both still gets its delayed
    // interstitial. This mode requests no banner.
    if (canvas && Contains(canvas->ShowDHADScenes(), s)) MySuperInvoke::Run(0.6f, [] { ShellPeers::ShowStudioInterstitial(); });
    else if (!quiet) StaticShowAdmobInterstitial();
    return;
  }
  if (quiet) return;
  // A used turn replaces the banner for this scene; when the time is not yet over, the banner is
  // requested instead.
  if (StaticShowADWhenTimeOver_haiWai()) return;
  StaticShowBanner();
}
