/*
 * Marks a target as done when its trigger area is activated, then removes the area and reports to
 * the step that owns it. The step has to be linked, through Init or the registered field, before
 * the first activation; otherwise the target is still marked but no step is checked.
 */
#include "src/interaction/triggers/ItemFinish.h"

#include "engine/physics2d/Collider2D.h"
#include "src/core/MyMessage.h"
#include "src/interaction/triggers/StepFinish.h"
#include "src/interaction/triggers/TriggerActivation.h"

void ItemFinish::OnCreated() {
  GetObject()->GetOrAddComponent<TriggerActivation>()->OnTrigger.AddListener(
      [this](Vec3 p, SceneObject* by) { OnTrigger(p, by); }, this);
}

void ItemFinish::OnTrigger(Vec3 position, SceneObject* by) {
  // Set before FinishCheck runs, which reads this flag and would otherwise still count this target
  // as open.
  isFinish = true;
  TriggerEvent.Invoke(position, by);
  if (auto* area = GetObject()->GetComponent<TriggerActivation>()) Destroy(area);
  if (auto* c = GetObject()->GetComponent<Collider2D>()) Destroy(c);
  MyMessage::SendMessageOneTime(GetObject(), "Show", "", nullptr);
  if (StepFinish* s = stepFinish.Get())
    s->FinishCheck();
  else
    Log::Error("ItemFinish: " + Name() + " was done but belongs to no StepFinish");
}

void ItemFinish::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ItemFinish>("ItemFinish")
      .Field("stepFinish", &ItemFinish::stepFinish)
      .Field("isFinish", &ItemFinish::isFinish)
      .Field("TriggerEvent", &ItemFinish::TriggerEvent)
      .Field("delayTime", &ItemFinish::delayTime);
}
