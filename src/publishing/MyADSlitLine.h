#pragma once
#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/core/MyADEvent.h"

// The separator strip drawn along the banner, with a backdrop under the banner itself.
class MyADSlitLine : public Component, public EventListener<MyADEvent> {
 public:
  Ref<UIRect> BGImg;  // backdrop under the banner
  Ref<UIRect> text;   // optional caption
  int lineHeight = 15;

  void UpdateLine();

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnEvent(const MyADEvent& e) override;

  static void Register();

 private:
  void SetAlpha(float alpha);
};
