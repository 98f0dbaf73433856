#pragma once
#include "engine/reflect/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch: a click flips it; its graphic (the check mark) shows only while on.
class Toggle : public Selectable, public ClickHandler {
 public:
  Ref<Graphic> graphic;
  CallbackList<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Raises onValueChanged only on a change.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnClick(PointerEventData& data) override;
  void OnCreated() override;

  static void Register();

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace engine
