#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Graphic;

// Base of the pressable controls: interactable flag, canvas-group gating, and a colour tint of the
// target graphic for the normal, pressed and disabled states.
class Selectable : public Component, public PressHandler, public ReleaseHandler, public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;

  // Interactable, and no canvas group above forbids it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  void OnPress(PointerEventData& data) override;
  void OnRelease(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAfterFrame() override;

  static void Register();

 protected:
  void UpdateTint();
  bool pressed_ = false;
  bool hovered_ = false;
  Color shownTint_{-1, -1, -1, -1};
};

}  // namespace engine
