#pragma once
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

class Scene;

// Parses a JSON file; on failure fills error with the file, line and column.
bool ParseJsonFile(const std::string& path, Json& out, std::string& error);
bool ParseJsonText(const std::string& text, const std::string& name, Json& out, std::string& error);

// Builds objects from the scene-file format. Nothing runs until the caller activates the roots.
class SceneReader {
 public:
  // Builds every root of doc["objects"] into scene (prototype objects never run).
  // On failure nothing built stays, and ctx.error names the file and the place.
  static bool Build(const Json& doc, Scene* scene, bool prototype, ReadContext& ctx,
                    std::vector<SceneObject*>& roots);
  // Reads the fields of one component from its JSON entry.
  static bool ReadComponent(Component* c, const Json& fields, ReadContext& ctx);

 private:
  static SceneObject* BuildObject(const Json& j, Scene* scene, SceneObject* parent, bool prototype,
                                  ReadContext& ctx);
  static bool ReadTransform(SceneObject* o, const Json& j, bool rect, ReadContext& ctx);
  static void Discard(SceneObject* o);
};

}  // namespace engine
