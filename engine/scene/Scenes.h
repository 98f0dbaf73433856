#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Routine.h"

namespace engine {

class Scene;
class SceneObject;

// The handle of an asynchronous load: progress in [0, 0.9) while loading, 0.9 once loaded and
// waiting for activation, 1 when done. It stays readable after completion.
class AsyncLoad : public AsyncOperation {
 public:
  bool IsDone() const override { return done; }
  float Progress() const { return progress; }
  const std::string& SceneName() const { return sceneName; }

  bool allowSceneActivation = true;
  std::string sceneName;
  int buildIndex = -1;
  float progress = 0;
  bool done = false;
  bool failed = false;
  int stage = 0;
};

// Scenes and the build list; loads take effect at the end of the frame.
class Scenes {
 public:
  static const std::vector<std::string>& BuildList();
  static void SetBuildList(std::vector<std::string> names);
  // Reads assets/scenes/build_list.json; false with a log line when it is broken.
  static bool LoadBuildList();
  static bool InBuildList(std::string_view name);
  static bool InBuildList(int index);
  static int BuildIndexOf(std::string_view name);
  static std::string NameAt(int index);
  static int BuildCount();

  // Both answer false, log an error and change nothing when the scene is not in the build list.
  static bool Load(std::string_view name);
  static bool Load(int buildIndex);
  static std::shared_ptr<AsyncLoad> LoadAsync(std::string_view name);
  static std::shared_ptr<AsyncLoad> LoadAsync(int buildIndex);
  // Loads at once, outside the frame (hosts and tests before the first frame).
  static bool LoadNow(std::string_view name);
  // The same from a scene file's text that is not in the build list (tests and tools).
  static bool LoadNowFromText(std::string_view name, const std::string& jsonText);

  static Scene* ActiveScene();
  static std::string ActiveSceneName();
  static int ActiveBuildIndex();
  // The active scene, then the scene of objects kept across scene changes.
  static std::array<Scene*, 2> LoadedScenes();
  static Scene* PersistentScene();
  static void MoveToPersistent(SceneObject* root);
  static bool LoadPending();

  // Raised inside every load call, before anything is unloaded or created.
  static int AddLoadStartListener(std::function<void(const std::string& sceneName)> fn);
  // Raised once a loaded scene's objects have run their OnCreated and OnEnabled.
  static int AddLoadedListener(std::function<void(Scene* scene)> fn);
  static void RemoveListener(int handle);

  // Step 8 of the frame.
  static void Advance();
  // Unloaded scenes are freed once the frame's released objects are.
  static void ReleaseRetired();

  struct State;
};

}  // namespace engine
