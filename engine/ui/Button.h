#pragma once
#include "engine/reflect/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when clicked while interactable.
class Button : public Selectable, public ClickHandler {
 public:
  CallbackList<> onClick;

  void OnClick(PointerEventData& data) override;
  // The same as a click, from code.
  void Press();

  static void Register();
};

}  // namespace engine
