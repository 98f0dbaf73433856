#include "src/dressup/PhotoShot.h"

#include "engine/ui/EventTrigger.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/dressup/NotInPhoto.h"

namespace {

// A button resting between two clicks (switched off for a moment) is a control all the same; photo
// mode's own decoration goes the same way.
bool LeftOut(const SceneObject* o) {
  for (auto& c : o->Components()) {
    if (c->IsDestroyed()) continue;
    if (dynamic_cast<const Selectable*>(c.get()) || dynamic_cast<const EventTrigger*>(c.get()) ||
        dynamic_cast<const NotInPhoto*>(c.get()))
      return true;
  }
  return false;
}

}  // namespace

void PhotoShot::Leave(Graphic* g) {
  if (!g || !g->Enabled()) return;
  g->SetEnabled(false);
  hidden_.emplace_back(g);
}

void PhotoShot::Hide(SceneObject* panel, SceneObject* preview) {
  ForEachObject(
      [this](SceneObject* o) {
        if (LeftOut(o))
          for (Graphic* g : o->GetComponentsInChildren<Graphic>()) Leave(g);
        return true;
      },
      false);
  if (panel)
    for (Text* t : panel->GetComponentsInChildren<Text>()) Leave(t);
  if (preview)
    for (Graphic* g : preview->GetComponentsInChildren<Graphic>()) Leave(g);
}

void PhotoShot::Restore() {
  for (auto& g : hidden_)
    if (Graphic* live = g.Get()) live->SetEnabled(true);
  hidden_.clear();
}
