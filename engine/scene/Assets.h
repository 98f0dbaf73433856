#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/object/Asset.h"

namespace engine {

class SceneObject;
class Scene;

// Resources by path under assets/resources/. Loads are cached; a load whose result is dropped is a preload.
class Assets {
 public:
  // The folder that holds scenes/, resources/ and sounds/.
  static std::string Root();
  static void SetRoot(std::string root);

  // A template's prototype: copy it with CreateCopy; none (and one log line) when missing or broken.
  static SceneObject* LoadTemplate(std::string_view path);
  // The same without logging: whyNot tells what went wrong.
  static SceneObject* LoadTemplate(std::string_view path, std::string& whyNot);
  // Whether a template file exists at the path (no log line).
  static bool HasTemplate(std::string_view path);
  // The path a loaded template root came from; empty for any other object.
  static std::string TemplatePathOf(const SceneObject* root);

  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAny(typeid(T), path));
  }
  static std::shared_ptr<Asset> LoadAny(const std::type_info& type, std::string_view path);
  static std::shared_ptr<Asset> LoadAny(const std::type_info& type, std::string_view path, std::string& whyNot);

  // Asset kinds register how they load: from the full path without extension.
  using Loader = std::function<std::shared_ptr<Asset>(const std::string& resourcePath, const std::string& fileBase)>;
  static void RegisterLoader(const std::type_info& type, Loader loader);
  template <class T>
  static void RegisterLoader(Loader loader) {
    RegisterLoader(typeid(T), std::move(loader));
  }

  // Reads a registered record type from a JSON file (plain data records).
  template <class T>
  static std::shared_ptr<T> LoadRecord(std::string_view path) {
    return std::static_pointer_cast<T>(LoadRecordAny(typeid(T), path));
  }
  static std::shared_ptr<void> LoadRecordAny(const std::type_info& type, std::string_view path);

  static void Clear();
  // Lets go of the cached assets nothing else holds (pictures and sounds no scene uses any more);
  // they load again at their next use. Templates stay.
  static void ReleaseUnused();

  // Engine-side state.
  struct State;

 private:
  static SceneObject* ReadTemplate(State& s, const std::string& path, std::string& whyNot);
};

}  // namespace engine
