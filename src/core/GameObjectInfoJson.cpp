/*
 * Turns an object's name and local transform into a JSON record and back. Writing goes from the
 * scene object through FromGameObject to ToJson; reading goes from text through FromJson to a
 * record, and applying that to an object is left to the caller. FromJson gives a whole record or
 * none, so a half-read one does not get out.
 */
#include "src/core/GameObjectInfoJson.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/net/Json.h"

namespace {

// The shortest decimal that reads back as the same float: 0.1f is written 0.1, not 0.10000000149011612.
double Short(float f) { return std::strtod(FloatToString(f).c_str(), nullptr); }

nlohmann::ordered_json VecJson(Vec3 v) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["x"] = Short(v.x);
  j["y"] = Short(v.y);
  j["z"] = Short(v.z);
  return j;
}

// Absent parts keep what out holds.
bool ReadVec(const nlohmann::json& record, const char* key, Vec3& out) {
  auto it = record.find(key);
  // A missing or null vector counts as success, which leaves the default in place: without
  // localScale the record keeps 1, 1, 1.
  if (it == record.end() || it->is_null()) return true;
  if (!it->is_object()) return false;
  float* parts[3] = {&out.x, &out.y, &out.z};
  const char* names[3] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    auto p = it->find(names[i]);
    if (p == it->end()) continue;
    // Unlike a null vector, a null part is not a number and fails the whole read. An absent part
    // is fine: {"x":2} changes x alone.
    if (!p->is_number()) return false;
    *parts[i] = p->get<float>();
  }
  return true;
}

}  // namespace

GameObjectInfoJson GameObjectInfoJson::FromGameObject(const SceneObject* go) {
  GameObjectInfoJson r;
  // A null or dead object gives the default record: empty name, position and angles 0, scale 1.
  if (!IsAlive(go)) return r;
  const Transform* t = go->GetTransform();
  r.name = go->Name();
  r.localPos = t->LocalPosition();
  r.localAngle = t->LocalEulerAngles();
  r.localScale = t->LocalScale();
  return r;
}

std::optional<GameObjectInfoJson> GameObjectInfoJson::FromJson(std::string_view json) {
  auto parsed = ParseJson(json);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  GameObjectInfoJson r;
  if (auto n = parsed->find("name"); n != parsed->end() && !n->is_null()) {
    if (!n->is_string()) return std::nullopt;
    r.name = n->get<std::string>();
  }
  if (!ReadVec(*parsed, "localPos", r.localPos) || !ReadVec(*parsed, "localAngle", r.localAngle) ||
      !ReadVec(*parsed, "localScale", r.localScale))
    return std::nullopt;
  return r;
}

std::string GameObjectInfoJson::ToJson(const SceneObject* go) { return FromGameObject(go).ToJson(); }

std::string GameObjectInfoJson::ToJson() const {
  // The ordered type keeps insertion order; the library's default object would sort the keys and
  // put localAngle first.
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["name"] = name;
  j["localPos"] = VecJson(localPos);
  j["localAngle"] = VecJson(localAngle);
  j["localScale"] = VecJson(localScale);
  // Indent -1 writes a single line. The replace handler substitutes invalid UTF-8 in a name, where
  // the default one would throw.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void GameObjectInfoJson::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<GameObjectInfoJson>("GameObjectInfoJson")
      .Field("name", &GameObjectInfoJson::name)
      .Field("localPos", &GameObjectInfoJson::localPos)
      .Field("localAngle", &GameObjectInfoJson::localAngle)
      .Field("localScale", &GameObjectInfoJson::localScale);
}
