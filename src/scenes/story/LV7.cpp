/*
 * Starts the shared dress-up with gongzhulian and level 8 next, and gives its clear button the
 * default outfit plus the hiding of the extra decorations.
 */
#include "src/scenes/story/LV7.h"

#include <string>

#include "src/dressup/DressUpSystemCreate2.h"

void LV7::OnCreated() { instance.Reset(this); }

void LV7::OnFirstFrame() {
  Begin(gongzhulian.Get(), kNextLevel, [this] { Clear(); });
}

void LV7::Clear() {
  DressUpSystemCreate2* system = System();
  if (!system) return;
  // The outfit is reset first, so the hiding below has the last word on the decoration slots.
  system->SetDefModel();
  const auto& parents = system->entityParentList;
  for (int index : kDecorationParents) {
    Transform* parent = index < static_cast<int>(parents.size()) ? parents[index].Get() : nullptr;
    // An index past the list, an empty reference or a childless parent skips that slot alone.
    if (!parent || parent->ChildCount() == 0) {
      Log::Warning("LV7: no decoration slot under entity parent " + std::to_string(index));
      continue;
    }
    parent->GetChild(0)->GetObject()->SetActive(false);
  }
}

void LV7::Register() {
  auto type = TypeRegistry::Get().ComponentType<LV7>("LV7");
  RegisterCommon(type);
  type.Field("gongzhulian", &LV7::gongzhulian).Method("Clear", &LV7::Clear);
}
