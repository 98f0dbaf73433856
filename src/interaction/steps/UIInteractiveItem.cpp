/*
 * Ties a step to its sequencer and to the object it acts on. NextStep climbs the parents to find
 * the sequencer that is running this step, and This derives the acted-on object from where the
 * nearest sequencer sits. Both go through the hierarchy, so where a step is placed in the scene
 * decides how it behaves.
 */
#include "src/interaction/steps/UIInteractiveItem.h"

#include "src/interaction/steps/UIInteractiveManager.h"

void UIInteractiveItem::NextStep() {
  bool anyManager = false;
  for (SceneObject* o = GetObject(); o; o = o->Parent()) {
    for (UIInteractiveManager* m : o->GetComponents<UIInteractiveManager>()) {
      anyManager = true;
      // A sequencer running some other step is passed over and the climb goes on, so with nested
      // sequencers the call reaches the one waiting for this step.
      if (m->CurrentItem() == this) {
        m->PlayNext();
        return;
      }
    }
  }
  if (!anyManager)
    Log::Warning("NextStep: no UIInteractiveManager above " + Name());
  else
    Log::Info("NextStep: " + Name() + " is not the running step");
}

SceneObject* UIInteractiveItem::This() {
  // An object set in the scene wins over the derived one. The derived one is kept too, so moving
  // the step to another parent later doesn't change the answer.
  if (SceneObject* set = InteractiveItem.Get()) return set;
  SceneObject* own = GetObject();
  SceneObject* parent = own->Parent();
  SceneObject* result = own;
  // For a sequencer Hand under Panel, a step on Hand itself gives Panel and a step on a child of
  // Hand gives Hand. A step with no sequencer on its own object or its parent gives its own
  // object.
  if (own->GetComponent<UIInteractiveManager>())
    result = parent ? parent : own;
  else if (parent && parent->GetComponent<UIInteractiveManager>())
    result = parent;
  InteractiveItem.Reset(result);
  return result;
}

void UIInteractiveTriggerItem::SendEvent() {
  if (SceneObject* target = triggerGO.Get()) CallByName(target, triggerEventName, {}, true);
}

void UIInteractiveItem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIInteractiveItem>("UIInteractiveItem")
      .Field("InteractiveItem", &UIInteractiveItem::InteractiveItem)
      .Method("Init", &UIInteractiveItem::Init)
      .Method("SetEnable", &UIInteractiveItem::SetEnable)
      .Method("Play", &UIInteractiveItem::Play)
      .Method("NextStep", &UIInteractiveItem::NextStep);
}

void UIInteractiveTriggerItem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIInteractiveTriggerItem, UIInteractiveItem>("UIInteractiveTriggerItem")
      .Field("triggerGO", &UIInteractiveTriggerItem::triggerGO)
      .Field("triggerEventName", &UIInteractiveTriggerItem::triggerEventName)
      .Method("SendEvent", &UIInteractiveTriggerItem::SendEvent);
}
