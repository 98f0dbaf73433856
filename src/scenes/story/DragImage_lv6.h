#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// A level-6 make-up tool: bounces when pressed, hides while its copy follows the finger with its
// target armed.
class DragImage_lv6 : public Component,
                      public PressHandler,
                      public DragBeginHandler,
                      public DragHandler,
                      public DragEndHandler {
 public:
  Ref<Image> image;
  Ref<SceneObject> go;
  Ref<SceneObject> target;
  bool isActivation = false;
  Vec3 startVector;
  float moveY_num = 0;
  bool isFirst = false;

  void OnCreated() override;
  void OnEnabled() override;
  void OnPress(PointerEventData& data) override;
  void OnDragBegin(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnDragEnd(PointerEventData& data) override;

  static void Register();
};
