/*
 * While an object is being dragged, measures each frame how far it is from its target and ends the
 * step with a snap once it is near enough. Init finds or adds the drag component that OnFrame
 * reads, SetEnable switches that component together with the step, and the completion of the snap
 * tween moves the sequence on.
 */
#include "src/interaction/steps/DragOneTime.h"

#include <string>

#include "src/core/CoordinateConversion.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/interaction/drags/UIDragFSM.h"

void DragOneTime::Init() {
  SceneObject* target = This();
  dragFSM.Reset(target->GetComponent<UIDragFSM>());
  if (!dragFSM) {
    auto* fsm = target->AddComponent<UIDragFSM>();
    fsm->ResetPosWhenDragEnd = true;
    fsm->UseStartPos = true;
    dragFSM.Reset(fsm);
  }
  // Without a target there is no width to read, so targetDistance keeps its scene value; the drag
  // component is already in place.
  if (!targetPosGO) {
    Log::Warning("trigger is null");
    return;
  }
  // The target's width is in canvas units; the distance it is compared with is a world distance.
  if (targetDistance <= 0)
    if (UIRect* r = targetPosGO->GetTransform()->AsRect())
      targetDistance = r->SizeDelta().x * CoordinateConversion::UIDistance2World;
}

void DragOneTime::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  SceneObject* target = This();
  if (auto* fsm = MethodExtensionForEngine::GetOrAddComponent<UIDragFSM>(target)) fsm->SetEnabled(value);
  if (!value) return;
  // The old pop-in is dropped without completing, so it can't fight the new one that grows the
  // object from zero again.
  tweener.Kill(false);
  target->GetTransform()->SetLocalScale(Vec3{0, 0, 0});
  tweener = Tweens::Scale(target->GetTransform(), 1.0f, 0.5f);
}

void DragOneTime::OnFrame() {
  if (!CanUsed || !dragFSM || !dragFSM->isDraging) return;
  SceneObject* target = targetPosGO.Get();
  if (!target) {
    if (!warnedNoTarget_) Log::Warning("DragOneTime: no targetPosGO on " + Name() + ", the drag reaches nothing");
    warnedNoTarget_ = true;
    return;
  }
  Transform* self = This()->GetTransform();
  float distance = Vec3::Distance(self->Position(), target->GetTransform()->Position());
  Log::Info("DragOneTime distance " + std::to_string(distance));
  // The object must be strictly closer: with targetDistance 1.0, a distance of 1.0 keeps waiting
  // and 0.99 snaps.
  if (distance >= targetDistance) return;
  // Cleared before the tween starts, or the frames during the 0.5 s snap would each start another
  // move.
  CanUsed = false;
  Log::Info("InArea");
  // The drag is ended and its component disabled before the snap, so that the finger and the tween
  // don't both move the object.
  dragFSM->isDraging = false;
  dragFSM->SetEnabled(false);
  Tweens::Move(self, target->GetTransform()->Position(), 0.5f).OnComplete(this, [this] { NextStep(); });
}

void DragOneTime::Register() {
  TypeRegistry::Get()
      .ComponentType<DragOneTime, UIInteractiveItem>("DragOneTime")
      .Field("targetPosGO", &DragOneTime::targetPosGO)
      .Field("targetDistance", &DragOneTime::targetDistance)
      .Field("dragFSM", &DragOneTime::dragFSM)
      .Field("CanUsed", &DragOneTime::CanUsed);
}
