#pragma once
#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/core/MyADEvent.h"

// A bar over the notch strip of a tall portrait screen, with a line (the view itself) under it. Its
// root survives scene changes; one per run: a later copy (the scene loaded again) destroys its root.
class BangScreenView : public Component, public EventListener<MyADEvent> {
 public:
  Ref<UIRect> BGImg;
  bool isVertical = true;
  int lineHeight = 0;

  static constexpr float kBar = 64;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void UpdateHeight();
  void UpdateWidth();
  bool IsBangScreen() const;
  void OnMMEvent(const MyADEvent& e);
  void OnEvent(const MyADEvent& e) override { OnMMEvent(e); }

  static void Register();

 private:
  bool duplicate_ = false;
};
