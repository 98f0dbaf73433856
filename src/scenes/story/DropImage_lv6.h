#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// Level 6's face as the foundation brush's target: every tool brushes; the foundation also sparkles.
class DropImage_lv6 : public Component, public PointerEnterHandler, public DropHandler {
 public:
  Ref<Image> image;
  Ref<SceneObject> fendixingguang;

  void OnCreated() override;
  void OnEnabled() override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnDrop(PointerEventData&) override {}

  static void Register();
};
