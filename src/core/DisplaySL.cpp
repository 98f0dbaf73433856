/*
 * Stores the names of the shown items as one string under keyName and later switches items by
 * looking their names up in it. Save and Load both walk displayItems, which Init can fill from the
 * children of displayParents. Matching is by name alone, so items that share a name are restored
 * alike.
 */
#include "src/core/DisplaySL.h"

#include <algorithm>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"

void DisplaySL::OnCreated() {
  if (AutoLoad) Load();
}

void DisplaySL::OnFirstFrame() {
  // With AutoLoad the stored state is applied a second time here, which overrides changes made to
  // the items since OnCreated.
  if (AutoLoad) Load();
}

void DisplaySL::Save() {
  std::string text;
  for (const Ref<Transform>& item : displayItems) {
    if (!item) continue;
    SceneObject* go = item->GetObject();
    if (!go->ActiveSelf()) continue;
    auto* group = go->GetComponent<engine::CanvasGroup>();
    // An active item faded to 0.5 is left out, so a later Load switches it off.
    if (group && group->Alpha() < 0.9f) continue;
    text += go->Name();
    text += "|";
  }
  engine::KeyValueStore::SetString(keyName, text);
}

void DisplaySL::Load() {
  std::string text = engine::KeyValueStore::GetString(keyName, "");
  // Nothing saved yet, or nothing shown at the last save: the scene's own state stays.
  if (text.empty()) return;
  std::vector<std::string> shown = Split(text, "|", false);
  for (const Ref<Transform>& item : displayItems) {
    if (!item) continue;
    SceneObject* go = item->GetObject();
    // With A and C saved out of A, B and C, the text is "A|C|": B is not found and goes off.
    go->SetActive(std::find(shown.begin(), shown.end(), go->Name()) != shown.end());
  }
}

void DisplaySL::Init() {
  displayItems.clear();
  for (const Ref<Transform>& parent : displayParents) {
    if (!parent) continue;
    for (int i = 0; i < parent->ChildCount(); ++i) displayItems.emplace_back(parent->GetChild(i));
  }
}

void DisplaySL::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DisplaySL>("DisplaySL")
      .Field("keyName", &DisplaySL::keyName)
      .Field("displayParents", &DisplaySL::displayParents)
      .Field("displayItems", &DisplaySL::displayItems)
      .Field("AutoLoad", &DisplaySL::AutoLoad)
      .Method("Save", &DisplaySL::Save)
      .Method("Load", &DisplaySL::Load)
      .Method("Init", &DisplaySL::Init);
}
