#pragma once
#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/core/MyADEvent.h"

// Shrinks a panel by the banner's height (and a notch allowance on very long screens), from the
// size and position the panel had when it was created.
class ViewDisplayWithADBanner : public Component, public EventListener<MyADEvent> {
 public:
  Vec2 sizeOld;
  Vec2 anPosOld;
  bool changeV = true;
  bool changeH = true;
  bool changeTop = true;
  bool changeBottom = true;

  // Width over height above 2 or below 0.5.
  static bool IsBangScreen();
  // On such a screen: portrait loses 64 in height (and, with shiftDown, moves down 32), landscape 128 in width.
  static void NotchAllowance(Vec2& size, Vec2& pos, bool shiftDown);
  void UpdateLayout();

  void OnCreated() override;
  void OnFirstFrame() override { UpdateLayout(); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnEvent(const MyADEvent& e) override;

  static void Register();
};
