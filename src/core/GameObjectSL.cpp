/*
 * Writes the children of itemParent to the key-value store and rebuilds them from it. Save ends
 * each child's JSON record with linkChar; Load cuts the stored string at linkChar and hands each
 * piece to Json2GameObject, which picks a template by name and places a copy. The saveKey and
 * linkChar must therefore be the same at both times, and a template must carry the name that was
 * saved.
 */
#include "src/core/GameObjectSL.h"

#include "engine/store/KeyValueStore.h"
#include "src/core/GameObjectInfo.h"
#include "src/core/GameObjectInfoJson.h"
#include "src/core/GameObjectTools.h"

namespace {
// A record is logged whole unless it is long.
std::string Excerpt(const std::string& s) { return s.size() <= 120 ? s : s.substr(0, 120) + "..."; }
}  // namespace

void GameObjectSL::Save() {
  Transform* parent = itemParent.Get();
  if (!parent) {
    Log::Warning("GameObjectSL " + Name() + ": no itemParent, nothing saved");
    return;
  }
  std::string text;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    SceneObject* child = parent->GetChild(i)->GetObject();
    GameObjectInfoJson record = GameObjectInfoJson::FromGameObject(child);
    // A child without its template name is saved under its own name (copies lose "(Clone)").
    if (auto* info = child->GetComponent<GameObjectInfo>()) record.name = info->valueName;
    text += record.ToJson();
    // The separator also follows the last record, so two children give record|$|record|$| with the
    // default linkChar.
    text += linkChar;
  }
  // With no children this stores an empty string, replacing what an earlier save left under the
  // key.
  engine::KeyValueStore::SetString(saveKey, text);
}

void GameObjectSL::Load() {
  if (!itemParent) {
    Log::Warning("GameObjectSL " + Name() + ": no itemParent, nothing loaded");
    return;
  }
  if (linkChar.empty()) {
    Log::Error("GameObjectSL " + Name() + ": empty linkChar, nothing loaded");
    return;
  }
  std::string text = engine::KeyValueStore::GetString(saveKey, "");
  // The result is ignored, so a record that fails does not stop those after it.
  for (const std::string& piece : Split(text, linkChar, false)) Json2GameObject(piece);
}

SceneObject* GameObjectSL::Json2GameObject(const std::string& json) {
  std::optional<GameObjectInfoJson> record = GameObjectInfoJson::FromJson(json);
  if (!record) {
    Log::Error("GameObjectSL: unreadable record skipped: " + Excerpt(json));
    return nullptr;
  }
  const SceneObject* prefab = nullptr;
  // The first template with a matching name wins, and empty slots are passed over.
  for (const Ref<SceneObject>& p : prefabs)
    if (p && p->Name() == record->name) {
      prefab = p.Get();
      break;
    }
  if (!prefab) {
    Log::Error("找不到预制件:" + record->name);
    return nullptr;
  }
  SceneObject* go = GameObjectTools::CreateEntity(prefab, itemParent.Get());
  if (!go) return nullptr;
  Transform* t = go->GetTransform();
  // CreateEntity has reset scale to 1 and position to 0, so the stored placement has to be applied
  // after it.
  t->SetLocalScale(record->localScale);
  t->SetLocalPosition(record->localPos);
  t->SetLocalEulerAngles(record->localAngle);
  return go;
}

void GameObjectSL::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<GameObjectSL>("GameObjectSL")
      .Field("itemParent", &GameObjectSL::itemParent)
      .Field("saveKey", &GameObjectSL::saveKey)
      .Field("prefabs", &GameObjectSL::prefabs)
      .Field("linkChar", &GameObjectSL::linkChar)
      .Method("Save", &GameObjectSL::Save)
      .Method("Load", &GameObjectSL::Load);
}
