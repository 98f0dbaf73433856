/*
 * Measures the item's check point against the remaining targets while armed and runs one reaction
 * per reach. The item's start event arms it and its stop event disarms it. A reach disarms it too,
 * and it stays so until ContinueCtrl or the next start event. Reactions may call ContinueCtrl at
 * once or later, so the reached target stays listed, marked by reaching_, until its reaction has
 * returned.
 */
#include "src/interaction/drags/ItemActionTrigger.h"

#include "src/core/CoordinateConversion.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"
#include "src/interaction/guides/Guide.h"

void ItemActionTrigger::OnFirstFrame() {
  parentDragItem.Reset(GetObject()->GetComponentInParent<DragItem>(true));
  DragItem* item = parentDragItem.Get();
  if (!item) {
    Log::Error("ItemActionTrigger: no DragItem above " + Name());
    return;
  }
  item->ChildActionStartEvent.AddListener([this] { SetActive(); }, this);
  item->ChildActionStopEvent.AddListener([this] { Setdeactive(); }, this);
  if (!checkPoint) checkPoint.Reset(item->GetTransform());
}

// The target in reaction counts as done although it is still listed: with one target left and that
// one in reaction, 1 > 1 is false. It is subtracted only if the list still holds it.
bool ItemActionTrigger::HasTargetsLeft() const {
  size_t pending = 0;
  if (Transform* r = reaching_.Get())
    for (auto& t : targetTrans)
      if (t.Get() == r) pending = 1;
  return targetTrans.size() > pending;
}

// With the last target in reaction, a plain BackHome sees a non-empty list and gets false, while
// one made through ContinueCtrl gets true.
bool ItemActionTrigger::BackHomeFinishes() const {
  if (handingBack_) return !HasTargetsLeft();
  return targetTrans.empty();
}

void ItemActionTrigger::SetActive() {
  isActive = true;
  if (targetTrans.empty()) return;
  Transform* reached = reaching_.Get();
  Transform* hint = nullptr;
  if (IsTriggerInOrder) {
    for (auto& t : targetTrans)
      if (t && t.Get() != reached) {
        hint = t.Get();
        break;
      }
  } else {
    // Nearest among the targets that take the item; among all when none does.
    const SceneObject* item = parentDragItem ? parentDragItem->GetObject() : nullptr;
    std::vector<Transform*> candidates, taking;
    for (auto& t : targetTrans) {
      if (!t || t.Get() == reached) continue;
      candidates.push_back(t.Get());
      auto* launcher = t->GetObject()->GetComponent<DragItemAnimLauncher>();
      if (!launcher || launcher->Accepts(item)) taking.push_back(t.Get());
    }
    hint = MethodExtensionForTransform::GetClosestChild(GetTransform(), taking.empty() ? candidates : taking);
  }
  if (!ShowGuide || !hint) return;
  if (Guide* guide = Guide::Instance()) guide->CreateArrowAt(hint->Position());
}

int ItemActionTrigger::FindReach() const {
  Transform* point = checkPoint ? checkPoint.Get() : GetTransform();
  Vec2 p = point->Position().xy();
  float reach = distance * CoordinateConversion::UIDistance2World;
  for (size_t i = 0; i < targetTrans.size(); ++i) {
    Transform* t = targetTrans[i].Get();
    if (!t) continue;
    float d = Vec2::Distance(p, t->Position().xy());
    // A distance equal to the reach does not count yet.
    if (d < reach) {
      Log::Info("distance:" + std::to_string(d));
      return static_cast<int>(i);
    }
    // In order, only the first living target is measured; dead references were passed over above
    // and don't block the ones behind them.
    if (IsTriggerInOrder) break;
  }
  return -1;
}

void ItemActionTrigger::Watch() {
  if (!isActive || targetTrans.empty() || !parentDragItem) return;
  int index = FindReach();
  if (index < 0) return;
  Ref<Transform> reached = targetTrans[static_cast<size_t>(index)];
  // Set before the reaction, which may ask HasTargetsLeft through ContinueCtrl.
  reaching_ = reached;
  ActionStart(index);
  // The reaction may have changed the lists: the reached target goes by identity, not by index.
  reaching_.Reset();
  for (size_t i = 0; i < targetTrans.size(); ++i) {
    if (targetTrans[i].Get() != reached.Get()) continue;
    targetTrans.erase(targetTrans.begin() + static_cast<long>(i));
    // The message object at the same index goes too, so the later entries of both lists stay
    // paired.
    if (i < msgTargetGOs.size()) msgTargetGOs.erase(msgTargetGOs.begin() + static_cast<long>(i));
    break;
  }
  // Sent after the reaction has returned, so a ContinueCtrl inside the last reaction sends the
  // item home before this message.
  if (targetTrans.empty()) finMsg.SendMessage();
}

void ItemActionTrigger::ActionStart(int index) {
  // Cleared before the message and event: a reaction may arm the trigger again through
  // ContinueCtrl, and clearing it later would undo that.
  isActive = false;
  DragItem* item = parentDragItem.Get();
  if (!item) return;
  // Taken first: the message's receivers may change the lists.
  Transform* reached = targetTrans[static_cast<size_t>(index)].Get();
  Ref<SceneObject> target(reached ? reached->GetObject() : nullptr);
  // What the reach starts (a hand, a tool handed on) belongs to the finger that carried the item.
  auto lent = item->Finger().Lend();
  item->ActionStart();
  if (!msgTargetGOs.empty()) {
    // Fewer message objects than targets are used in turn: with 2 objects, index 3 goes to object
    // 1.
    size_t k = static_cast<size_t>(index) % msgTargetGOs.size();
    MyMessage::SendMessageOneTime(msgTargetGOs[k].Get(), msgName, "", item->GetObject());
  }
  triggerEvent.Invoke(target.Get());
}

void ItemActionTrigger::ContinueCtrl() {
  DragItem* item = parentDragItem.Get();
  if (!HasTargetsLeft()) {
    Log::Info("count = 0");
    // Set only around BackHome, so that BackHomeFinishes can tell this way home from one the
    // reaction asked for directly.
    handingBack_ = true;
    if (item) item->BackHome();
    handingBack_ = false;
    return;
  }
  SetActive();
}

void ItemActionTrigger::AddPoint() {
  // OnFirstFrame fills an empty check point with the item's own transform, so a separate point has
  // to be added before that.
  if (checkPoint) return;
  checkPoint.Reset(MethodExtensionForTransform::AddChildRect(GetTransform(), "CheckPoint"));
}

void ItemActionTrigger::Register() {
  TypeRegistry& r = TypeRegistry::Get();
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
}
