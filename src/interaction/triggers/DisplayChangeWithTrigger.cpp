/*
 * Swaps two sets of pictures through the alpha of their canvas groups. The first set starts opaque
 * and the second transparent, and an activation of the trigger area on or above the object
 * reverses that. Nothing here swaps them back: a later activation sets the same values again.
 */
#include "src/interaction/triggers/DisplayChangeWithTrigger.h"

#include "engine/ui/CanvasGroup.h"
#include "src/interaction/triggers/TriggerActivation.h"

void DisplayChangeWithTrigger::OnCreated() {
  TriggerActivation* area = GetObject()->GetComponentInParent<TriggerActivation>(true);
  if (!area) {
    Log::Error("DisplayChangeWithTrigger: no trigger area on or above " + Name() + "; its pictures never change");
    return;
  }
  for (auto& t : tranArray1)
    if (t) t->GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
  for (auto& t : tranArray2)
    if (t) t->GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
  area->OnTrigger.AddListener(
      [this](Vec3, SceneObject*) {
        for (auto& t : tranArray1)
          if (t) t->GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
        for (auto& t : tranArray2)
          if (t) t->GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
      },
      this);
}

void DisplayChangeWithTrigger::EditorInit() {
  // Only an empty list or a null first entry counts as unset, so pictures assigned by hand are
  // kept.
  bool unset = tranArray1.empty() || !tranArray1.front();
  Transform* own = GetTransform();
  if (!unset || own->ChildCount() < 2) return;
  tranArray1 = {Ref<Transform>(own->GetChild(0))};
  tranArray2 = {Ref<Transform>(own->GetChild(1))};
  // Matches the state OnCreated sets at run time, so the scene looks the same before play.
  own->GetChild(1)->GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
}

void DisplayChangeWithTrigger::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DisplayChangeWithTrigger>("DisplayChangeWithTrigger")
      .Field("tranArray1", &DisplayChangeWithTrigger::tranArray1)
      .Field("tranArray2", &DisplayChangeWithTrigger::tranArray2)
      .Method("EditorInit", &DisplayChangeWithTrigger::EditorInit);
}
