#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "src/core/EngineUse.h"

// One placed object as a record: its template name and its local placement.
struct GameObjectInfoJson {
  std::string name;
  Vec3 localPos{0, 0, 0};
  Vec3 localAngle{0, 0, 0};  // Euler angles in degrees
  Vec3 localScale{1, 1, 1};

  static GameObjectInfoJson FromGameObject(const SceneObject* go);
  // Missing fields keep their defaults; none when the text is not a JSON object or a field has
  // the wrong kind.
  static std::optional<GameObjectInfoJson> FromJson(std::string_view json);
  static std::string ToJson(const SceneObject* go);
  // {"name":..,"localPos":{"x":..,"y":..,"z":..},"localAngle":{..},"localScale":{..}} in that order.
  std::string ToJson() const;

  static void Register();
};
