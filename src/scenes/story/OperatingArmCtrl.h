#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"
#include "src/interaction/PointerWorld.h"

namespace engine {
class Button;
class Slider;
}
class PuzzleItem;
class RotateBtn;

// The editing handle of the building puzzle: a working copy of one piece on a hand that follows the
// finger that picked the piece or pressed the hand, with a scale slider and buttons, a rotation knob
// and buttons. The piece itself stays hidden until the edit ends.
class OperatingArmCtrl : public Component {
 public:
  Ref<Transform> hand;
  Ref<Transform> bg;
  Ref<Transform> content;
  Ref<Slider> scaleSlider;
  Ref<Button> scaleAddBtn;
  Ref<Button> scaleReduceBtn;
  Ref<RotateBtn> rotateBtn;
  Ref<Button> rotateRightBtn;
  Ref<Button> rotateLeftBtn;
  Ref<Transform> centerPos;
  Vec3 lastMousePos;
  bool isActive = false;
  bool isDraging = false;
  Ref<PuzzleItem> dragItem;

  void PickUp(SceneObject* item);
  // The working copy while the arm holds one, else none; the arm is hidden either way.
  SceneObject* PickDown();
  void ViewHide();
  void DragStart();
  void DragEnd();
  void DragInit();
  void ClickHand();
  void ClickBG();
  void MoveToCenter();
  void RotateChange(float angle);
  void RotateRight();
  void RotateLeft();
  void ScaleValueChange(float value);
  void ScaleValueAdd();
  void ScaleValueReduce();
  // Whether the finger that moves the hand was lifted this frame (what it carried is let go).
  bool LetGo() const { return finger_.WentUp(); }

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();

 private:
  void KillFades();
  void FadeControls(float alpha, float duration);
  void Turn(float degrees, Button* pressed);
  void StepScale(float delta, Button* pressed);
  Tween sliderFade_;
  Tween knobFade_;
  HeldPointer finger_;
};
