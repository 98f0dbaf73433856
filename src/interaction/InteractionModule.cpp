/*
 * Enters the interaction toolkit's component types in the type registry. InstallInteraction is the
 * way in: it passes a once-only check, then works through the group helpers, which do nothing but
 * call the static Register of their classes. Registration is explicit, so a new component needs
 * its own call in one of the groups besides its include.
 */
#include "src/interaction/InteractionModule.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/core/MyTriggerCheck.h"
#include "src/interaction/ToolkitTypes.h"
#include "src/interaction/drags/AnimTest.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"
#include "src/interaction/drags/DragItemAnimReceiver.h"
#include "src/interaction/drags/DragItemGuide.h"
#include "src/interaction/drags/DragItemRangeArea.h"
#include "src/interaction/drags/DragItemRub.h"
#include "src/interaction/drags/DragItemSound.h"
#include "src/interaction/drags/DragItemToTarget.h"
#include "src/interaction/drags/DragItemTrigger1Time.h"
#include "src/interaction/drags/DragToTrigger.h"
#include "src/interaction/drags/ItemActionTrigger2.h"
#include "src/interaction/drags/UIDragAbility.h"
#include "src/interaction/drags/UIDragFSM.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/guides/GuideClickPos.h"
#include "src/interaction/guides/GuideInfo.h"
#include "src/interaction/guides/GuideParticleRound.h"
#include "src/interaction/guides/UILongTimeReminder.h"
#include "src/interaction/guides/XiaoShouMove.h"
#include "src/interaction/hands/FollowMouse.h"
#include "src/interaction/hands/PickUpItemAnimBase.h"
#include "src/interaction/inventories/ItemDrag2Inventory.h"
#include "src/interaction/inventories/ItemDrag2InventoryType2.h"
#include "src/interaction/inventories/ItemDrag2Nothing.h"
#include "src/interaction/inventories/ItemDrag2Trigger.h"
#include "src/interaction/inventories/ItemEntersInventory.h"
#include "src/interaction/inventories/ItemInventory.h"
#include "src/interaction/markers/Mark.h"
#include "src/interaction/repeats/DragWithFloatValue.h"
#include "src/interaction/repeats/DragWithFloatValue2.h"
#include "src/interaction/shows/ItemDisplayAnim.h"
#include "src/interaction/shows/ItemDisplayAnim2.h"
#include "src/interaction/shows/ItemDisplayAnim3.h"
#include "src/interaction/shows/ItemDisplayAnimBase.h"
#include "src/interaction/shows/ItemDisplayAnimWithGuide.h"
#include "src/interaction/steps/CallExternalMethod.h"
#include "src/interaction/steps/ClickOneTime.h"
#include "src/interaction/steps/DelayOneTime.h"
#include "src/interaction/steps/DragOneTime.h"
#include "src/interaction/steps/ItemRelay.h"
#include "src/interaction/steps/MoveOutScreen.h"
#include "src/interaction/steps/ParticleDisplay.h"
#include "src/interaction/steps/PathMove.h"
#include "src/interaction/steps/SendEventOneTime.h"
#include "src/interaction/steps/SendMessageOneTime.h"
#include "src/interaction/steps/UIInteractiveItem.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "src/interaction/steps/UIItemFade.h"
#include "src/interaction/steps/UIItemScale.h"
#include "src/interaction/steps/UIItemSound.h"
#include "src/interaction/steps/UIPosReset.h"
#include "src/interaction/touch/ClickBoom.h"
#include "src/interaction/touch/MyTouchPad.h"
#include "src/interaction/touch/TouchAreaBase.h"
#include "src/interaction/touch/TouchBtn.h"
#include "src/interaction/touch/TransparentAreaClick.h"
#include "src/interaction/triggers/TriggerActivation.h"

namespace {

// None of these helpers guards against being run twice. They rely on the check in
// InstallInteraction, so they should be reached only through it.
void RegisterTriggerPrimitives() {
  TriggerActivation::Register();
  MyTriggerCheck::Register();
  UIDragFSM::Register();
  UIDragAbility::Register();
  TouchAreaBase::Register();
  MyTouchPad::Register();
  TransparentAreaClick::Register();
}

void RegisterSequencer() {
  UIInteractiveItem::Register();
  UIInteractiveTriggerItem::Register();
  UIInteractiveManager::Register();
}

void RegisterDragItem() {
  DragItem::Register();
  ItemActionTrigger::Register();
  ItemActionTrigger2::Register();
  DragItemAnimReceiver::Register();
  DragItemAnimLauncher::Register();
}

// A call left out of this list still compiles, since the class itself builds without it; the type
// is then simply not registered from here. When adding a component, check the include and the call
// together.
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
  // Each Register ties string names to member pointers. DragItemGuide, for example, offers
  // isActive and finEvent as fields, and Play and Finish as methods. Renaming the C++ member alone
  // leaves the registered string as it was.
  DragItemGuide::Register();
  DragItemRangeArea::Register();
  DragItemRub::Register();
  DragItemSound::Register();
  DragItemToTarget::Register();
  DragItemTrigger1Time::Register();
  DragToTrigger::Register();
  // Both classes derive straight from Component, so registering one brings in nothing for the
  // other. The six fields they share by name, such as finMsg and valueChangeEvent, are bound
  // separately in each, and a change to one list has to be repeated in the other if they are to
  // match.
  DragWithFloatValue::Register();
  DragWithFloatValue2::Register();
  ClickBoom::Register();
  Mark::Register();
  // Though a base class, this one is not abstract: its virtual PickUp and PickDown have bodies
  // that write to the log, so it can be created as it stands.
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
  // FirstTime is asked about this key before anything is registered, so a repeated install stops
  // here as a whole instead of entering types again. The key has to differ from the one any other
  // module uses, or the module installed second would be skipped entirely.
  if (!r.FirstTime("game.interaction")) return;
  Guide::Register();
  RegisterTriggerPrimitives();
  RegisterSequencer();
  RegisterDragItem();
  RegisterToolkitTwo();
  RegisterHandsToolsAndListsTypes();
}
