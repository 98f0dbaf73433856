#pragma once
#include "engine/object/EventBus.h"
#include "src/core/Singleton.h"
#include "src/core/MyADEvent.h"
#include "src/publishing/UIPosition.h"

// Whether the plug-in's banner shows and how high it is, kept across scene changes.
class MyADBannerManager : public Singleton<MyADBannerManager>, public EventListener<MyADEvent> {
 public:
  UIPosition BannerPos = UIPosition::Bottom;
  bool IsBannerShowing = false;
  int BannerHeight = 0;  // canvas units; set once

  // BannerHeight while the banner shows, else 0.
  int GetBannerHeight() const;
  // With the separator line: BannerHeight + 15 while the banner shows with a height, else 0.
  int GetBannerWithOtherHeight() const;
  // Only while no height is known; raises "UpdateHeight".
  void SetBannerHeight(int value);

  static constexpr int kLineHeight = 15;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnEvent(const MyADEvent& e) override;

  static void Register();
};
