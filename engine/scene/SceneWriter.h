#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Writes objects in the scene-file format that SceneReader reads: names, ids, active flags,
// layers, tags, transforms or rectangles, components with the fields that differ from a fresh
// component of their type (callback lists and references included), and children, in order.
class SceneWriter {
 public:
  // Ids the objects had in the file they were read from, whole numbers and texts; kept, and fresh
  // numbers follow the highest for any other object that a reference needs.
  struct Ids {
    std::unordered_map<const SceneObject*, int64_t> numbers;
    std::unordered_map<const SceneObject*, std::string> texts;
  };

  static nlohmann::ordered_json Write(const std::vector<SceneObject*>& roots, const Ids& knownIds = {});
  // The ids of a file just built by SceneReader, from its read context.
  static Ids IdsOf(const ReadContext& ctx);
  // The text of a written document: one-space indent, a newline at the end.
  static std::string Text(const nlohmann::ordered_json& doc);
};

}  // namespace engine
