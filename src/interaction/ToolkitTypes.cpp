#include "src/interaction/ToolkitTypes.h"

#include "src/core/presentation/widgets/SampleScrollViewCreater.h"
#include "src/interaction/tracing/Arrow.h"
#include "src/interaction/tracing/ArrowOrbitBtn.h"
#include "src/interaction/lists/DragBtn.h"
#include "src/interaction/lists/DragBtnCreater.h"
#include "src/interaction/lists/DragBtnSwitch.h"
#include "src/interaction/tracing/DragDrawLineManager.h"
#include "src/interaction/drags/DragItemWithArrowBtn.h"
#include "src/interaction/lists/DragDirectionCheckBtn.h"
#include "src/interaction/hands/ItemCarry.h"
#include "src/interaction/tools/ItemFlyInOut.h"
#include "src/interaction/hands/ItemTrigger.h"
#include "src/interaction/tools/PourTools.h"
#include "src/interaction/triggers/CutOpen.h"
#include "src/interaction/triggers/DisplayChangeWithTrigger.h"
#include "src/interaction/triggers/ItemFinish.h"
#include "src/interaction/repeats/RepeatedlyDragItem.h"
#include "src/interaction/repeats/RepeatedlyDragItemToChange.h"
#include "src/interaction/repeats/RepeatedlyDragItemToChange_withGuide.h"
#include "src/interaction/triggers/StepFinish.h"
#include "src/interaction/repeats/UniversalGame.h"
#include "src/interaction/tools/EatFoodMouthCtrl.h"
#include "src/interaction/turning/RotateBtn.h"
#include "src/interaction/turning/RotatingTouchControl.h"
#include "src/interaction/turning/RotatingTouchControl2.h"
#include "src/interaction/turning/RotatingTouchValueEvent.h"
#include "src/interaction/markers/TargetPos.h"
#include "src/interaction/lists/ScrollViewDragItem.h"
#include "src/interaction/lists/ScrollViewDragItemCreater.h"
#include "src/interaction/lists/ScrollViewWithDragCreateBtn.h"
#include "src/interaction/steps/UIButtonChange.h"

namespace {

void FitListItem(SceneObject* item, bool isVerticalListener, bool isHorizontalListener) {
  auto* creater = item->GetOrAddComponent<DragBtnCreater>();
  creater->isVerticalListener = isVerticalListener;
  creater->isHorizontalListener = isHorizontalListener;
  item->GetOrAddComponent<DragDirectionCheckBtn>();
}

void FitListCopy(SceneObject* copy, unsigned castLayerMask) {
  auto* btn = copy->GetOrAddComponent<DragBtn>();
  btn->myTriggerCheck = MyTriggerCheck{};
  btn->myTriggerCheck.castLayerMask = castLayerMask;
  if (auto* c = copy->GetComponent<DragBtnCreater>()) DestroyNow(c);
  if (auto* c = copy->GetComponent<DragDirectionCheckBtn>()) DestroyNow(c);
}

}  // namespace

void RegisterHandsToolsAndListsTypes() {
  SampleScrollViewCreater::FitItem = &FitListItem;
  SampleScrollViewCreater::FitCopy = &FitListCopy;
  DragDirectionCheckBtn::Register();
  DragBtnCreater::Register();
  DragBtn::Register();
  DragBtnSwitch::Register();
  UIButtonChange::Register();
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
  RegisterTracing();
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
  RegisterPourTools();
}
