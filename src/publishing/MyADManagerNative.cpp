// MyADManager's native ads and the store review.
#include "src/publishing/MyADManager.h"
#include "src/publishing/MyADManagerShared.h"

using namespace ad_manager;

void MyADManager::StaticShowNative() {
  if (MyADManager* m = Instance()) m->ShowNative();
}

// Editions that show native ads between scenes always close; any other closes the one it opened,
// so an ad opened on the way back to the map never stays up.
void MyADManager::StaticCloseNative() {
  MyADManager* m = Instance();
  if (!m) return;
  if (IsNativeADDisplayed() || m->isNativeADShowing) m->closeNative();
}

void MyADManager::ShowNative() {
  if (IsHideAllAD) return;
  isNativeADShowing = true;
  isNativeADReady = false;
  Plugin("showNative");
}

void MyADManager::closeNative() {
  isNativeADShowing = false;
  Plugin("closeNative");
}

void MyADManager::IsNativeReady() {
  Log::Info("ADS Java触发 IsNativeReady");
  Plugin("IsNativeReady");
}

void MyADManager::onNativeSuccess(const std::string&) {
  Log::Info("ADS Java触发 onNativeSuccess");
  isNativeADReady = true;
}

void MyADManager::onNativeClose(const std::string&) {
  Log::Info("ADS Java触发 onNativeClose");
  isNativeADShowing = false;
}

void MyADManager::StaticShowReview() {
  MyADManager* m = Instance();
  if (!m || m->aDType != ADType::Google) return;
  if (m->ReviewTime > 0) return;
  Log::Info("ShowReview");
  m->reviewRequestTime = Now();
  ++m->ReviewTime;
  Plugin("showReview");
}
