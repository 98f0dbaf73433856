#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// A level-5 spa tool: faded out while its copy follows the finger and up to three targets are armed
// (hints faded in, game objects swapped); let go over nothing it all goes back, unless a target took
// the tool (isActivation). A tool used up under the finger ends its drag there: the drag end of a
// disabled tool never comes, and a spot it left armed would lie over the spots of other tools.
class DragImage_lv5 : public Component, public DragBeginHandler, public DragHandler, public DragEndHandler {
 public:
  Ref<Image> image;
  Ref<SceneObject> go;
  Ref<SceneObject> target;
  Ref<SceneObject> target1;
  Ref<SceneObject> target2;
  Ref<SceneObject> showtarget_;
  Ref<SceneObject> showtarget1_;
  Ref<SceneObject> showtarget1_game;
  Ref<SceneObject> showtarget2_game;
  Ref<SceneObject> yz;
  // What the tool shows over itself once a reaction has used it up (a tick); hidden while it is in play.
  Ref<SceneObject> usedMark;
  bool isActivation = false;
  bool isSound = false;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDragBegin(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnDragEnd(PointerEventData& data) override;

  static void Register();

 private:
  // Closes the spots the drag armed and puts its hints and game objects back.
  void Disarm();
  bool dragging_ = false;
};
