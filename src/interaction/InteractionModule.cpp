#include "src/interaction/InteractionModule.h"

#include "engine/host/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "src/core/MyTriggerCheck.h"
#include "src/interaction/Guide.h"
#include "src/interaction/MyTouchPad.h"
#include "src/interaction/TouchAreaBase.h"
#include "src/interaction/TransparentAreaClick.h"
#include "src/interaction/TriggerActivation.h"
#include "src/interaction/UIDragAbility.h"
#include "src/interaction/UIDragFSM.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

void RegisterGuide(TypeRegistry& r) {
  r.ComponentType<Guide>("Guide")
      .Field("hand", &Guide::hand)
      .Field("finger", &Guide::finger)
      .Field("circle", &Guide::circle)
      .Field("ClickPosition", &Guide::ClickPosition)
      .Field("arrow", &Guide::arrow)
      .Field("arrowLeft", &Guide::arrowLeft)
      .Field("particleCircle", &Guide::particleCircle)
      .Method("CreateAt", static_cast<void (Guide::*)(Transform*)>(&Guide::CreateAt))
      .Method("CreateArrowAt", static_cast<void (Guide::*)(Transform*)>(&Guide::CreateArrowAt))
      .Method("Cancel", &Guide::Cancel)
      .Method("End", &Guide::End);
}

void RegisterTriggerPrimitives(TypeRegistry& r) {
  r.ComponentType<TriggerActivation>("TriggerActivation")
      .Field("oneTime", &TriggerActivation::oneTime)
      .Field("OnTrigger", &TriggerActivation::OnTrigger)
      .Method("Activation", static_cast<void (TriggerActivation::*)(SceneObject*)>(&TriggerActivation::Activation))
      .Method("EditorInit", &TriggerActivation::EditorInit);
  r.RecordType<MyTriggerCheck>("MyTriggerCheck")
      .Field("isInTrigger", &MyTriggerCheck::isInTrigger)
      .Field("targetTriggers", &MyTriggerCheck::targetTriggers)
      .Field("castLayerMask", &MyTriggerCheck::castLayerMask)
      .Field("checkPoint", &MyTriggerCheck::checkPoint)
      .Field("InTriggerEvent", &MyTriggerCheck::InTriggerEvent)
      .Field("OutTriggerEvent", &MyTriggerCheck::OutTriggerEvent)
      .Field("lastPos", &MyTriggerCheck::lastPos)
      .Field("DetectionErrorValue", &MyTriggerCheck::DetectionErrorValue);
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
  r.ComponentType<UIDragAbility>("UIDragAbility")
      .Field("m_isDraging", &UIDragAbility::m_isDraging)
      .Field("canvas", &UIDragAbility::canvas)
      .Field("isEnable", &UIDragAbility::isEnable)
      .Method("SetEnable", &UIDragAbility::SetEnable);
  r.ComponentType<TouchAreaBase>("TouchAreaBase")
      .Field("isStartTouch", &TouchAreaBase::isStartTouch)
      .Field("lastTouchPosition", &TouchAreaBase::lastTouchPosition)
      .Field("value", &TouchAreaBase::value)
      .Field("OnTouch", &TouchAreaBase::OnTouch);
  r.ComponentType<MyTouchPad>("MyTouchPad")
      .Field("touchEvent", &MyTouchPad::touchEvent)
      .Field("checkTimeInterval", &MyTouchPad::checkTimeInterval)
      .Field("checkDistanceInterval", &MyTouchPad::checkDistanceInterval)
      .Field("startCheck", &MyTouchPad::startCheck)
      .Field("lastCheckTime", &MyTouchPad::lastCheckTime)
      .Field("lastTouchPos", &MyTouchPad::lastTouchPos);
  r.ComponentType<TransparentAreaClick>("TransparentAreaClick")
      .Field("image", &TransparentAreaClick::image)
      .Method("Play", &TransparentAreaClick::Play);
}

}  // namespace

void InstallInteraction() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("game.interaction")) return;
  RegisterGuide(r);
  RegisterTriggerPrimitives(r);
  Engine::AddStaticReset([] { Guide::ResetStatics(); });
}
