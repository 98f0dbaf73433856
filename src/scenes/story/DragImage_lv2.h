#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// A level-2 care tool: hidden while a copy of it follows the finger and its targets are armed; let go
// over nothing it comes back and the targets disarm, unless a target took it (isActivation).
class DragImage_lv2 : public Component, public DragBeginHandler, public DragHandler, public DragEndHandler {
 public:
  Ref<Image> image;
  Ref<SceneObject> go;
  Ref<SceneObject> target;
  Ref<SceneObject> target1;
  Ref<SceneObject> showtarget_;
  Ref<SceneObject> showtarget1_;
  Ref<SceneObject> showtarget1_no;
  Ref<SceneObject> yz;
  bool isActivation = false;
  bool isSound = false;
  bool isSound_zhenglianqi = false;
  bool isDrag = false;

  void OnEnabled() override;
  void OnDragBegin(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnDragEnd(PointerEventData& data) override;

  static void Register();

 private:
  void SetOwnImages(bool on);
};
