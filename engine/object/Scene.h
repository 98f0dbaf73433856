#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// One loaded scene: its root objects in order.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return roots_; }
  bool IsLoaded() const { return loaded_; }

  // Engine internals: the object model and the scene manager edit these directly.
  std::vector<std::shared_ptr<SceneObject>> roots_;
  bool loaded_ = true;

 private:
  std::string name_;
  int buildIndex_;
};

}  // namespace engine
