#pragma once
#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"

// A marker over a hot stone: a tap takes the stone away; the eighth brings out the petals.
class ClickShiTou : public Component, public ClickHandler {
 public:
  Ref<SceneObject> shitou;
  CallbackList<> finEvent;

  void OnClick(PointerEventData& data) override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
