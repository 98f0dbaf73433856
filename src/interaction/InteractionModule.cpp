#include "src/interaction/InteractionModule.h"

#include "engine/host/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "src/core/MyTriggerCheck.h"
#include "src/interaction/DragItem.h"
#include "src/interaction/DragItemAnimLauncher.h"
#include "src/interaction/DragItemAnimReceiver.h"
#include "src/interaction/Guide.h"
#include "src/interaction/GuideInfo.h"
#include "src/interaction/HintComponents.h"
#include "src/interaction/OneShotSteps.h"
#include "src/interaction/FollowMouse.h"
#include "src/interaction/Inventories.h"
#include "src/interaction/DragItemCompanions.h"
#include "src/interaction/ItemDisplayAnims.h"
#include "src/interaction/ItemActionTrigger2.h"
#include "src/interaction/MyTouchPad.h"
#include "src/interaction/ToolkitTypes.h"
#include "src/interaction/TouchAreaBase.h"
#include "src/interaction/TransparentAreaClick.h"
#include "src/interaction/TriggerActivation.h"
#include "src/interaction/UIInteractiveItem.h"
#include "src/interaction/UIInteractiveManager.h"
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

void RegisterSequencer(TypeRegistry& r) {
  r.ComponentType<UIInteractiveItem>("UIInteractiveItem")
      .Field("InteractiveItem", &UIInteractiveItem::InteractiveItem)
      .Method("Init", &UIInteractiveItem::Init)
      .Method("SetEnable", &UIInteractiveItem::SetEnable)
      .Method("Play", &UIInteractiveItem::Play)
      .Method("NextStep", &UIInteractiveItem::NextStep);
  r.ComponentType<UIInteractiveTriggerItem, UIInteractiveItem>("UIInteractiveTriggerItem")
      .Field("triggerGO", &UIInteractiveTriggerItem::triggerGO)
      .Field("triggerEventName", &UIInteractiveTriggerItem::triggerEventName)
      .Method("SendEvent", &UIInteractiveTriggerItem::SendEvent);
  r.ComponentType<UIInteractiveManager>("UIInteractiveManager")
      .Field("AutoPlayFirst", &UIInteractiveManager::AutoPlayFirst)
      .Field("HideWhenStart", &UIInteractiveManager::HideWhenStart)
      .Field("effectWhenFinish", &UIInteractiveManager::effectWhenFinish)
      .Field("MarkWhenFinish", &UIInteractiveManager::MarkWhenFinish)
      .Field("MarkWhenCall", &UIInteractiveManager::MarkWhenCall)
      .Field("mark", &UIInteractiveManager::mark)
      .Field("ShowWhenFinish", &UIInteractiveManager::ShowWhenFinish)
      .Field("ShakeWhenDisable2", &UIInteractiveManager::ShakeWhenDisable2)
      .Field("items", &UIInteractiveManager::items)
      .Field("currentIndex", &UIInteractiveManager::currentIndex)
      .Field("StartEvent", &UIInteractiveManager::StartEvent)
      .Field("isFinish", &UIInteractiveManager::isFinish)
      .Method("Play", &UIInteractiveManager::Play)
      .Method("PlayNext", &UIInteractiveManager::PlayNext)
      .Method("Finish", &UIInteractiveManager::Finish)
      .Method("ShowMark", static_cast<void (UIInteractiveManager::*)()>(&UIInteractiveManager::ShowMark))
      .Method("ShowMark", static_cast<void (UIInteractiveManager::*)(Vec3)>(&UIInteractiveManager::ShowMark))
      .Method("Punch", &UIInteractiveManager::Punch)
      .Method("Stop", &UIInteractiveManager::Stop);
}

void RegisterDragItem(TypeRegistry& r) {
  r.ComponentType<DragItem>("DragItem")
      .Field("UIIcon", &DragItem::UIIcon)
      .Field("DragImage", &DragItem::DragImage)
      .Field("AutoPlay", &DragItem::AutoPlay)
      .Field("AutoBackWhenCancel", &DragItem::AutoBackWhenCancel)
      .Field("defPos", &DragItem::defPos)
      .Field("ShakeWhenDisable", &DragItem::ShakeWhenDisable)
      .Field("disableEvent", &DragItem::disableEvent)
      .Field("MarkWhenFinish", &DragItem::MarkWhenFinish)
      .Field("MarkWhenCall", &DragItem::MarkWhenCall)
      .Field("mark", &DragItem::mark)
      .Field("backHomeTime", &DragItem::backHomeTime)
      .Field("isActive", &DragItem::isActive)
      .Field("isPickUp", &DragItem::isPickUp)
      .Field("isInAction", &DragItem::isInAction)
      .Field("ChildActionStartEvent", &DragItem::ChildActionStartEvent)
      .Field("ChildActionStopEvent", &DragItem::ChildActionStopEvent)
      .Field("oldParent", &DragItem::oldParent)
      .Field("autoCloseMousePos", &DragItem::autoCloseMousePos)
      .Field("touchOffsetPos", &DragItem::touchOffsetPos)
      .Field("oneTimeOneDrag", &DragItem::oneTimeOneDrag)
      .Field("ChangeTopCanvasWhenDrag", &DragItem::ChangeTopCanvasWhenDrag)
      .Field("m_changeOrderCanvasList", &DragItem::m_changeOrderCanvasList)
      .Field("HideUIWhenDrag", &DragItem::HideUIWhenDrag)
      .Field("finMsg", &DragItem::finMsg)
      .Field("finEvent", &DragItem::finEvent)
      .Field("isFinish", &DragItem::isFinish)
      .Field("lastSiblingIndex", &DragItem::lastSiblingIndex)
      .Field("isBackHomeAniming", &DragItem::isBackHomeAniming)
      .Method("Play", &DragItem::Play)
      .Method("PlayNext", &DragItem::PlayNext)
      .Method("ContinueCtrl", &DragItem::ContinueCtrl)
      .Method("BackHome", &DragItem::BackHome)
      .Method("BackHomeImmediate", &DragItem::BackHomeImmediate)
      .Method("ActionStart", &DragItem::ActionStart)
      .Method("ActionEnd", &DragItem::ActionEnd)
      .Method("ChangeTarget", static_cast<void (DragItem::*)(Transform*)>(&DragItem::ChangeTarget))
      .Method("RemoveTarget", &DragItem::RemoveTarget)
      .Method("ChangeParent", &DragItem::ChangeParent)
      .Method("ShowMark", static_cast<void (DragItem::*)()>(&DragItem::ShowMark))
      .Method("ShowMark", static_cast<void (DragItem::*)(Vec3)>(&DragItem::ShowMark))
      .Method("ShowGuide", &DragItem::ShowGuide)
      .Method("ShowGuideLoop", &DragItem::ShowGuideLoop)
      .Method("HideGuideLoop", &DragItem::HideGuideLoop);
  r.ComponentType<ItemActionTrigger>("ItemActionTrigger")
      .Field("targetTrans", &ItemActionTrigger::targetTrans)
      .Field("IsTriggerInOrder", &ItemActionTrigger::IsTriggerInOrder)
      .Field("msgTargetGOs", &ItemActionTrigger::msgTargetGOs)
      .Field("msgName", &ItemActionTrigger::msgName)
      .Field("distance", &ItemActionTrigger::distance)
      .Field("checkPoint", &ItemActionTrigger::checkPoint)
      .Field("ShowGuide", &ItemActionTrigger::ShowGuide)
      .Field("triggerEvent", &ItemActionTrigger::triggerEvent)
      .Field("finMsg", &ItemActionTrigger::finMsg)
      .Field("parentDragItem", &ItemActionTrigger::parentDragItem)
      .Field("isActive", &ItemActionTrigger::isActive)
      .Method("ContinueCtrl", &ItemActionTrigger::ContinueCtrl)
      .Method("AddPoint", &ItemActionTrigger::AddPoint);
  r.ComponentType<ItemActionTrigger2, ItemActionTrigger>("ItemActionTrigger2");
  r.ComponentType<DragItemAnimReceiver>("DragItemAnimReceiver");
  r.ComponentType<DragItemAnimLauncher>("DragItemAnimLauncher")
      .Method("AnimPlay", &DragItemAnimLauncher::AnimPlay)
      .Method("ShowGuide", &DragItemAnimLauncher::ShowGuide);
}

// Types that register beside their classes.
void RegisterToolkitTwo() {
  GuideInfo::Register();
  TouchBtn::Register();
  UILongTimeReminder::Register();
  GuideParticleRound::Register();
  XiaoShouMove::Register();
  GuideClickPos::Register();
  UIItemFade::Register();
  UIItemScale::Register();
  UIItemSound::Register();
  UIPosReset::Register();
  DelayOneTime::Register();
  SendEventOneTime::Register();
  SendMessageOneTime::Register();
  CallExternalMethod::Register();
  ItemRelay::Register();
  ClickOneTime::Register();
  DragOneTime::Register();
  PathMove::Register();
  MoveOutScreen::Register();
  ParticleDisplay::Register();
  FollowMouse::Register();
  ItemInventory::Register();
  ItemEntersInventory::Register();
  ItemDrag2Inventory::Register();
  ItemDrag2Nothing::Register();
  ItemDrag2Trigger::Register();
  ItemDrag2InventoryType2::Register();
  DragItemGuide::Register();
  DragItemRangeArea::Register();
  DragItemRub::Register();
  DragItemSound::Register();
  DragItemToTarget::Register();
  DragItemTrigger1Time::Register();
  DragToTrigger::Register();
  DragWithFloatValue::Register();
  DragWithFloatValue2::Register();
  ClickBoom::Register();
  Mark::Register();
  PickUpItemAnimBase::Register();
  AnimTest::Register();
  ItemDisplayAnimBase::Register();
  ItemDisplayAnim::Register();
  ItemDisplayAnimWithGuide::Register();
  ItemDisplayAnim2::Register();
  ItemDisplayAnim3::Register();
}

}  // namespace

void InstallInteraction() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("game.interaction")) return;
  RegisterGuide(r);
  RegisterTriggerPrimitives(r);
  RegisterSequencer(r);
  RegisterDragItem(r);
  RegisterToolkitTwo();
  RegisterHandsToolsAndListsTypes();
  Engine::AddStaticReset([] {
    ResetHandsToolsAndListsStatics();
    Guide::ResetStatics();
    DragItem::ResetStatics();
  });
}
