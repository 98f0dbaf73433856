/*
 * Moves a UI object either by the drag events or, after FollowMouseStart, by polling the held
 * finger in OnFrame. Both ways place it through FollowPointer and can look for a TriggerActivation
 * under it through TriggerCheck. A finished drag goes back to defaultPos or through Rest, while a
 * finger lifted in follow mode goes through Rest, which may tween the object to the local position
 * taken in OnFirstFrame.
 */
#include "src/interaction/drags/UIDragFSM.h"

#include "src/core/CoordinateConversion.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "src/interaction/drags/OnScreen.h"
#include "src/interaction/PointerWorld.h"
#include "src/interaction/triggers/TriggerActivation.h"

void UIDragFSM::OnFirstFrame() {
  if (TopLayerWhenDrag) {
    // Remembered here because OnDragBegin moves the object under the canvas, and OnDragEnd needs
    // this parent to put it back.
    Transform* p = GetTransform()->Parent();
    parentTran.Reset(p ? p->AsRect() : nullptr);
    parentCanvas.Reset(Canvas::Of(GetObject()));
  }
  if (!mainGO) mainGO.Reset(GetObject());
  home_ = GetTransform()->LocalPosition();
  if (UseStartPos)
    if (UIRect* r = GetTransform()->AsRect()) defaultPos = Vec3(r->AnchoredPosition());
}

void UIDragFSM::FollowPointer(Vec3 screen) {
  Vec3 world = CoordinateConversion::Screen2World(screen);
  Transform* t = GetTransform();
  // Only x and y come from the pointer; the object keeps its own depth.
  t->SetPosition({world.x, world.y, t->Position().z});
}

void UIDragFSM::Rest() {
  Transform* t = GetTransform();
  // home_ is a local position, so it is right only under the original parent; OnDragEnd therefore
  // restores the parent before it calls this.
  if (!RestOnScreen(t)) homeTween_ = Tweens::LocalMove(t, home_, 0.2f);
}

void UIDragFSM::FollowMouseStart() {
  // A tween home still running would pull the object away from the finger.
  homeTween_.Kill(false);
  followMouse = true;
  finger_.Take();
}

void UIDragFSM::OnDragBegin(PointerEventData&) {
  homeTween_.Kill(false);
  if (TopLayerWhenDrag && parentCanvas) GetTransform()->SetParent(parentCanvas->GetTransform(), true);
}

void UIDragFSM::OnDrag(PointerEventData& data) {
  isDraging = true;
  FollowPointer({data.position.x, data.position.y, 0});
  if (isTriggerWithDraging) TriggerCheck();
}

void UIDragFSM::OnDragEnd(PointerEventData&) {
  isDraging = false;
  // Read before the reset or Rest can move the object, so the trigger test below uses the place
  // where it was let go.
  Vec3 dropped = GetTransform()->Position();
  if (TopLayerWhenDrag && parentTran) GetTransform()->SetParent(parentTran.Get(), true);
  if (ResetPosWhenDragEnd) {
    if (UIRect* r = GetTransform()->AsRect()) r->SetAnchoredPosition({defaultPos.x, defaultPos.y});
  } else {
    Rest();
  }
  if (isTriggerWithDragEnd) TriggerCheck(dropped);
}

void UIDragFSM::OnFrame() {
  // OnDrag tests only when a drag event arrives; this repeats the test each frame, also while the
  // finger keeps still.
  if (isTriggerWithHover && isDraging) TriggerCheck();
  if (!followMouse) return;
  if (!finger_.Held()) {
    followMouse = false;
    Rest();
    return;
  }
  FollowPointer(finger_.Screen());
  TriggerCheck();
}

void UIDragFSM::TriggerCheck() {
  Transform* p = Point ? Point.Get() : GetTransform();
  TriggerCheck(p->Position());
}

void UIDragFSM::TriggerCheck(Vec3 position) {
  unsigned mask = castLayerMask != 0 ? castLayerMask : Physics2D::kDefaultMask;
  // The first live collider that has a TriggerActivation takes the hit and ends the search;
  // colliders without one are passed over.
  for (Collider2D* c : Physics2D::OverlapPointAll(position.xy(), mask)) {
    if (!IsAlive(c)) continue;
    if (auto* area = c->GetObject()->GetComponent<TriggerActivation>()) {
      area->Activation(position, mainGO.Get());
      return;
    }
  }
}

void UIDragFSM::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIDragFSM>("UIDragFSM")
      .Field("isDraging", &UIDragFSM::isDraging)
      .Field("isTriggerWithDraging", &UIDragFSM::isTriggerWithDraging)
      .Field("isTriggerWithDragEnd", &UIDragFSM::isTriggerWithDragEnd)
      .Field("isTriggerWithHover", &UIDragFSM::isTriggerWithHover)
      .Field("Point", &UIDragFSM::Point)
      .Field("mainGO", &UIDragFSM::mainGO)
      .Field("TopLayerWhenDrag", &UIDragFSM::TopLayerWhenDrag)
      .Field("parentTran", &UIDragFSM::parentTran)
      .Field("parentCanvas", &UIDragFSM::parentCanvas)
      .Field("ResetPosWhenDragEnd", &UIDragFSM::ResetPosWhenDragEnd)
      .Field("UseStartPos", &UIDragFSM::UseStartPos)
      .Field("defaultPos", &UIDragFSM::defaultPos)
      .Field("followMouse", &UIDragFSM::followMouse)
      .Field("castLayerMask", &UIDragFSM::castLayerMask)
      .Method("FollowMouseStart", &UIDragFSM::FollowMouseStart)
      .Method("FollowMouseEnd", &UIDragFSM::FollowMouseEnd)
      .Method("TriggerCheck", static_cast<void (UIDragFSM::*)()>(&UIDragFSM::TriggerCheck));
}
