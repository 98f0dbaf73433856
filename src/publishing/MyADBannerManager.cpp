/*
 * Keeps the banner's state for layout code. MyADEvent messages turn the showing flag on and off
 * while the component is enabled, and the height arrives separately through SetBannerHeight.
 */
#include "src/publishing/MyADBannerManager.h"

int MyADBannerManager::GetBannerHeight() const { return IsBannerShowing ? BannerHeight : 0; }

int MyADBannerManager::GetBannerWithOtherHeight() const {
  // No separator without a banner: a height of 50 gives 65, but 0 stays 0.
  if (!IsBannerShowing || BannerHeight == 0) return 0;
  return BannerHeight + kLineHeight;
}

void MyADBannerManager::SetBannerHeight(int value) {
  // The first positive height wins; zero or less leaves the field open for a later report.
  if (BannerHeight > 0) return;
  BannerHeight = value;
  // Raised after the store, so listeners read the new height.
  MyADEvent::UpdateHeight();
}

// Kept from creation on, so a height reported in the frame it was made is not lost with its scene.
void MyADBannerManager::OnCreated() { KeepAcrossScenes(GetObject()); }

void MyADBannerManager::OnEnabled() { EventBus::AddListener<MyADEvent>(this); }

void MyADBannerManager::OnDisabled() { EventBus::RemoveListener<MyADEvent>(this); }

void MyADBannerManager::OnEvent(const MyADEvent& e) {
  if (e.EventName == "ShowBanner") IsBannerShowing = true;
  else if (e.EventName == "HideBanner") IsBannerShowing = false;
}

void MyADBannerManager::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<UIPosition>("UIPosition", {{"Top", 0}, {"Bottom", 1}});
  r.ComponentType<MyADBannerManager>("MyADBannerManager")
      .Field("BannerPos", &MyADBannerManager::BannerPos)
      .Field("IsBannerShowing", &MyADBannerManager::IsBannerShowing)
      .Field("BannerHeight", &MyADBannerManager::BannerHeight);
}
