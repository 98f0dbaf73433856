#pragma once
#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"

// The spot in the acne close-up where the ointment is rubbed in: every move of more than half a unit
// counts one rub, and the tenth clears the spot and closes the close-up.
class Piont : public Component,
              public PressHandler,
              public ReleaseHandler,
              public PointerEnterHandler,
              public PointerExitHandler,
              public DragHandler {
 public:
  Ref<SceneObject> jindutiao;
  Ref<SceneObject> yaogaobianda;
  Ref<SceneObject> yaogaojichu;
  Ref<SceneObject> hongyin;
  int jidu_num = 0;
  float vector3X = 0;
  float vector3Y = 0;
  bool isOnMouse = false;
  bool isJinDu = false;

  void OnPress(PointerEventData& data) override;
  void OnRelease(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

  // The ointment is on the spot again: rubs count anew.
  void Rearm() { finished_ = false; }
  bool Finished() const { return finished_; }

  static void Register();

 private:
  // Set at the tenth rub: the drag that made it may go on, and must not run the ending again.
  bool finished_ = false;
};
