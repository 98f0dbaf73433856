#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"
#include "src/interaction/PointerWorld.h"

namespace engine {
class Canvas;
}

// Drag state machine of a UI object: moved by the drag gesture or a follow mode, optionally lifted
// to its canvas while dragged, tested for trigger areas while dragging, at the drop, or both.
class UIDragFSM : public Component, public DragBeginHandler, public DragHandler, public DragEndHandler {
 public:
  bool isDraging = false;
  bool isTriggerWithDraging = false;
  bool isTriggerWithDragEnd = false;
  bool isTriggerWithHover = false;
  Ref<Transform> Point;
  Ref<SceneObject> mainGO;
  bool TopLayerWhenDrag = false;
  Ref<UIRect> parentTran;
  Ref<engine::Canvas> parentCanvas;
  bool ResetPosWhenDragEnd = false;
  bool UseStartPos = false;
  Vec3 defaultPos;
  bool followMouse = false;
  unsigned castLayerMask = 0;  // none: the default layers

  void FollowMouseStart();
  void FollowMouseEnd() { followMouse = false; }
  void TriggerCheck();
  void TriggerCheck(Vec3 position);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDragBegin(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnDragEnd(PointerEventData& data) override;

  static void Register();

 private:
  void FollowPointer(Vec3 screen);
  void Rest();
  HeldPointer finger_;
  Vec3 home_;
  Tween homeTween_;
};
