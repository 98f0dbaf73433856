/*
 * Requests at most one interstitial per call through MyADManager's static methods, so the
 * manager's gap and blocking tests still apply; Oppo and Vivo are left out, and when several flags
 * are set the first wins, in the order GG, CB, JuHe.
 */
#include "src/publishing/MyInterADShow.h"

#include "src/core/LimitExec.h"
#include "src/publishing/MyADManager.h"

void MyInterADShow::ShowAD() {
  MyADManager* m = MyADManager::Instance();
  if (!m || m->aDType == ADType::Oppo || m->aDType == ADType::Vivo) return;
  if (!LimitExec::Instance()->IsUsable("InterAD", 8, m)) return;
  if (IsAutoShowGGInter) MyADManager::StaticShowAdmobInterstitial();
  else if (IsAutoShowCBInter) MyADManager::StaticShowChartBoostInterstitial();
  else if (IsAutoShowJuHeInter) MyADManager::StaticShowJuHeInterstitial();
}

void MyInterADShow::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MyInterADShow>("MyInterADShow")
      .Field("IsAutoShowGGInter", &MyInterADShow::IsAutoShowGGInter)
      .Field("IsAutoShowCBInter", &MyInterADShow::IsAutoShowCBInter)
      .Field("IsAutoShowJuHeInter", &MyInterADShow::IsAutoShowJuHeInter)
      .Method("ShowAD", &MyInterADShow::ShowAD);
}
