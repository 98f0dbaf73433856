#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

namespace engine {

class Scene;

// What the floors above answer the object model, filled when the engine starts: the scene that takes
// new roots, the loaded scenes, keeping a root across scene changes, a call later on the game clock.
struct WorldLinks {
  std::function<Scene*()> activeScene;
  std::function<std::array<Scene*, 2>()> loadedScenes;
  std::function<void(SceneObject*)> keepAcrossScenes;
  std::function<void(float, std::function<void()>)> runLater;

  Scene* ActiveScene() const { return activeScene ? activeScene() : nullptr; }
  std::array<Scene*, 2> LoadedScenes() const {
    return loadedScenes ? loadedScenes() : std::array<Scene*, 2>{nullptr, nullptr};
  }
};

// The live objects of one engine: their frame order, lifecycle steps and deferred destruction.
class World {
 public:
  World();
  ~World();
  static World& Get();

  // Lifecycle steps of the frame.
  void RunFirstFrames();
  void RunFrame();
  void RunAfterFrame();
  // Deferred destruction: callbacks, then release.
  void FlushDestroys();
  // Releases what DestroyNow detached; called once the frame is over.
  void ReleaseGraveyard();

  void Destroy(Object* o);
  void DestroyAfter(Object* o, float delay);
  void DestroyNow(Object* o);

  // While held, new objects wait for ActivateTree before any lifecycle step (scene reading).
  void BeginBuild() { ++building_; }
  void EndBuild() { --building_; }
  bool Building() const { return building_ > 0; }
  // Runs OnCreated / OnEnabled over a built tree, parents first.
  void ActivateTree(SceneObject* root);

  void Register(SceneObject* o);
  // A component joined an object: run its first steps when the object is live.
  void OnComponentAttached(Component* c);
  void OnActiveChanged(SceneObject* o);
  void OnEnabledChanged(Component* c, bool enabled);

  // Called for every component leaving the game (deactivation stops routines; destruction ends everything).
  using ComponentHook = std::function<void(Component*)>;
  void AddDeactivateHook(ComponentHook hook) { deactivateHooks_.push_back(std::move(hook)); }
  void AddDestroyHook(ComponentHook hook) { destroyHooks_.push_back(std::move(hook)); }
  // Called for every component the moment it is destroyed (it reads as absent from then on), before
  // its destruction callbacks, which may come only at the frame's end.
  void AddMarkHook(ComponentHook hook) { markHooks_.push_back(std::move(hook)); }

  // A component taken out of its object without a destruction of its own (a transform swapped for a
  // rectangle): what holds it by id lets go now, and its memory stays until the frame is over.
  void RetireReplaced(std::shared_ptr<Component> c);

  size_t LiveObjectCount() const;

  WorldLinks& Links() { return links_; }

 private:
  void SetActiveInHierarchy(SceneObject* o, bool active);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void QueueStart(Component* c);
  void MarkTreeDestroyed(SceneObject* o);
  void MarkDestroyed(Component* c);
  void RunDestroyCallbacks(SceneObject* o);
  void RunComponentDestroy(Component* c);
  void DetachObject(SceneObject* o);
  void DetachComponent(Component* c);
  void RemoveFromList(SceneObject* o);
  // The objects that have a started component with frame work, in frame order: the frame steps walk
  // these alone. An object joins when such a component first starts and stays until it leaves.
  void JoinStepList(SceneObject* o);
  size_t FindInStepList(uint64_t order) const;
  void Compact();
  template <void (Component::*Step)()>
  void RunStep(uint8_t flag);

  std::vector<SceneObject*> ordered_;
  size_t holes_ = 0;
  struct Stepped {
    uint64_t order;         // the object's frame order, kept when it leaves, so the list stays sorted
    SceneObject* object;    // null once it left
  };
  std::vector<Stepped> stepped_;
  size_t steppedHoles_ = 0;
  uint64_t nextOrder_ = 1;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<std::shared_ptr<Object>> destroyQueue_;
  std::vector<std::shared_ptr<Object>> graveyard_;
  std::vector<ComponentHook> deactivateHooks_;
  std::vector<ComponentHook> destroyHooks_;
  std::vector<ComponentHook> markHooks_;
  WorldLinks links_;
  int building_ = 0;
  bool iterating_ = false;
};

}  // namespace engine
