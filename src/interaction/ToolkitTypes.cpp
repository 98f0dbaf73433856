/*
 * Makes the interaction components known to the engine and tells the sample list how to equip its
 * items. RegisterHandsToolsAndListsTypes first sets two static hooks on SampleScrollViewCreater,
 * then calls the Register function of one component type after another. The hooks split the work:
 * FitListItem prepares a cell that stays in the list, and FitListCopy turns a copy of such a cell
 * into something that can be dragged.
 */
#include "src/interaction/ToolkitTypes.h"

#include "src/core/presentation/widgets/SampleScrollViewCreater.h"
#include "src/interaction/drags/DragItemWithArrowBtn.h"
#include "src/interaction/hands/ItemCarry.h"
#include "src/interaction/hands/ItemTrigger.h"
#include "src/interaction/lists/DragBtn.h"
#include "src/interaction/lists/DragBtnCreater.h"
#include "src/interaction/lists/DragBtnSwitch.h"
#include "src/interaction/lists/DragDirectionCheckBtn.h"
#include "src/interaction/lists/ScrollViewDragItem.h"
#include "src/interaction/lists/ScrollViewDragItemCreater.h"
#include "src/interaction/lists/ScrollViewWithDragCreateBtn.h"
#include "src/interaction/markers/TargetPos.h"
#include "src/interaction/markers/UIInteractiveCreate.h"
#include "src/interaction/markers/UISwitchAndDragBtn2Create.h"
#include "src/interaction/markers/UISwitchAndDragBtnCreate.h"
#include "src/interaction/repeats/RepeatedlyDragItem.h"
#include "src/interaction/repeats/RepeatedlyDragItemToChange.h"
#include "src/interaction/repeats/RepeatedlyDragItemToChange_withGuide.h"
#include "src/interaction/repeats/UniversalGame.h"
#include "src/interaction/steps/UIButtonChange.h"
#include "src/interaction/tools/DaoGuTi.h"
#include "src/interaction/tools/DaoGuTi2.h"
#include "src/interaction/tools/DaoLiZi.h"
#include "src/interaction/tools/DaoYeTi.h"
#include "src/interaction/tools/EatFoodMouthCtrl.h"
#include "src/interaction/tools/ItemFlyInOut.h"
#include "src/interaction/tracing/Arrow.h"
#include "src/interaction/tracing/ArrowOrbitBtn.h"
#include "src/interaction/tracing/DragDrawCurve.h"
#include "src/interaction/tracing/DragDrawLine.h"
#include "src/interaction/tracing/DragDrawLineManager.h"
#include "src/interaction/tracing/DragLine.h"
#include "src/interaction/tracing/DrawLineManager.h"
#include "src/interaction/tracing/DrawPointAnim.h"
#include "src/interaction/tracing/MyLine.h"
#include "src/interaction/triggers/CutOpen.h"
#include "src/interaction/triggers/DisplayChangeWithTrigger.h"
#include "src/interaction/triggers/ItemFinish.h"
#include "src/interaction/triggers/StepFinish.h"
#include "src/interaction/turning/RotateBtn.h"
#include "src/interaction/turning/RotatingTouchControl.h"
#include "src/interaction/turning/RotatingTouchControl2.h"
#include "src/interaction/turning/RotatingTouchValueEvent.h"

namespace {

// The flags are passed on as given and nothing here looks at how the list scrolls, so the caller
// decides which swipe directions pull an item out. Components already on the item are reused, so
// fitting the same item twice updates its flags and adds no second component.
void FitListItem(SceneObject* item, bool isVerticalListener, bool isHorizontalListener) {
  auto* creater = item->GetOrAddComponent<DragBtnCreater>();
  creater->isVerticalListener = isVerticalListener;
  creater->isHorizontalListener = isHorizontalListener;
  item->GetOrAddComponent<DragDirectionCheckBtn>();
}

void FitListCopy(SceneObject* copy, unsigned castLayerMask) {
  auto* btn = copy->GetOrAddComponent<DragBtn>();
  // The check is reset to its defaults first, so no settings carried over from an existing DragBtn
  // survive. The layer mask has to be set after this reset, or it would be lost.
  btn->myTriggerCheck = MyTriggerCheck{};
  btn->myTriggerCheck.castLayerMask = castLayerMask;
  // A copy made from a fitted cell brings along the cell's pull-out components. Both are removed
  // so that the copy is a dragged item and no longer a source of further copies. A copy without
  // them is left as it is.
  if (auto* c = copy->GetComponent<DragBtnCreater>()) DestroyNow(c);
  if (auto* c = copy->GetComponent<DragDirectionCheckBtn>()) DestroyNow(c);
}

}  // namespace

void RegisterHandsToolsAndListsTypes() {
  // The hooks are static, so this one assignment serves all the sample lists; lists built before
  // it runs do not get these two functions.
  SampleScrollViewCreater::FitItem = &FitListItem;
  SampleScrollViewCreater::FitCopy = &FitListCopy;
  // A new component type of these groups needs its own line in this list to be registered together
  // with the others.
  DragDirectionCheckBtn::Register();
  DragBtnCreater::Register();
  DragBtn::Register();
  DragBtnSwitch::Register();
  UIButtonChange::Register();
  UIInteractiveCreate::Register();
  UISwitchAndDragBtnCreate::Register();
  UISwitchAndDragBtn2Create::Register();
  ScrollViewWithDragCreateBtn::Register();
  ScrollViewDragItemCreater::Register();
  ScrollViewDragItem::Register();
  ArrowOrbitBtn::Register();
  Arrow::Register();
  DragItemWithArrowBtn::Register();
  RotateBtn::Register();
  RotatingTouchControl::Register();
  RotatingTouchValueEvent::Register();
  RotatingTouchControl2::Register();
  TargetPos::Register();
  EatFoodMouthCtrl::Register();
  DragDrawLine::Register();
  DragDrawCurve::Register();
  DrawPointAnim::Register();
  DragDrawLineManager::Register();
  DragLine::Register();
  DrawLineManager::Register();
  MyLine::Register();
  UniversalGame::Register();
  RepeatedlyDragItemToChange::Register();
  RepeatedlyDragItemToChange_withGuide::Register();
  StepFinish::Register();
  ItemFinish::Register();
  RepeatedlyDragItem::Register();
  CutOpen::Register();
  DisplayChangeWithTrigger::Register();
  ItemTrigger::Register();
  ItemCarryHand::Register();
  ItemCarryHand2::Register();
  ItemCarry::Register();
  ItemCarry2::Register();
  ItemFlyInOut::Register();
  DaoLiZi::Register();
  DaoYeTi::Register();
  DaoGuTi::Register();
  DaoGuTi2::Register();
}
