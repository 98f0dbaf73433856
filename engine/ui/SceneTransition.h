#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class AsyncLoad;
class Image;

// Which scene to load: by name when one is given, else by build index.
struct SceneLoadRequest {
  std::string sceneName;
  int buildIndex = 0;

  bool ByName() const { return !sceneName.empty(); }
  // Starts the asynchronous load; none (with the error logged) when the scene is not in the build list.
  std::shared_ptr<AsyncLoad> LoadAsync() const;
  std::string Describe() const;
};

// Reloads or changes the scene behind its own fade: the screen fades to fadeColor, the scene loads
// asynchronously, and the new scene fades in. Fades run on unscaled time, so a stopped game clock does
// not stall them; while one runs the fade covers the screen and takes every pointer ray. It lives on a
// root object of its own (made by Instance) that is kept across scene changes.
class SceneTransition : public Component {
 public:
  static constexpr int kSortingOrder = 30000;

  float fadeSeconds = 0.5f;  // each way
  Color fadeColor = Color::Black();

  // The first transition of the loaded scenes, else a new one.
  static SceneTransition* Instance();
  // False, changing nothing, while a transition runs.
  static bool Load(const SceneLoadRequest& request);
  static bool Load(std::string_view sceneName);
  // The active scene again, by name.
  static bool Reload();

  bool Begin(const SceneLoadRequest& request);
  bool IsRunning() const { return phase_ != Phase::Idle; }
  // 0 clear, 1 fully covered.
  float FadeAlpha() const { return alpha_; }
  const SceneLoadRequest& Request() const { return request_; }
  // The last started load; it stays after the load ends.
  const std::shared_ptr<AsyncLoad>& Operation() const { return operation_; }

  void OnCreated() override;
  void OnFrame() override;

  static void Register();

 private:
  enum class Phase { Idle, FadingOut, Loading, FadingIn };
  void SetAlpha(float alpha);
  void Finish();

  Phase phase_ = Phase::Idle;
  float progress_ = 0;
  float alpha_ = 0;
  SceneLoadRequest request_;
  std::shared_ptr<AsyncLoad> operation_;
  Ref<Image> fade_;
};

}  // namespace engine
