#pragma once
#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MyLanguageEvent.h"

// A scene item shown in the current language: refreshed on its first frame and on every
// "UpdateValue" event heard while it is enabled.
class MyLocalizationItemBase : public Component, public EventListener<MyLanguageEvent> {
 public:
  void OnEvent(const MyLanguageEvent& e) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;

  virtual void UpdateValue();
  virtual void UpdateValue(MyAppLanguageType myAppLanguageType);

  static void Register();
};
