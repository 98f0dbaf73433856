#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// A level-2 care spot on the prince (hair, face, spots, an eye): reacts to the care tool that enters it,
// by the tool's name.
class DropImage_lv2 : public Component, public PointerEnterHandler, public PointerExitHandler, public DropHandler {
 public:
  Ref<Image> image;

  void OnCreated() override;
  void OnEnabled() override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnDrop(PointerEventData&) override {}

  static void Register();
};
