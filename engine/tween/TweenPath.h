#pragma once
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/reflect/CallbackList.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

// A path of waypoints set up in the scene, moving its own object. It builds its tween when it
// first runs (and plays it unless autoPlay is off). The tween reports its end to the completion
// event the component had when it built; replacing the event later reaches only a later build.
class TweenPath : public Component {
 public:
  TweenPath();

  float duration = 1;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  PathType pathType = PathType::Linear;
  bool isLocal = false;   // waypoints in the parent's space instead of the world's
  bool relative = false;  // waypoints are offsets from where the object starts
  bool autoPlay = true;
  std::vector<Vec3> waypoints;
  // The completion event. Assigning a new one reaches only a tween built after that.
  std::shared_ptr<CallbackList<>> onComplete;

  void OnFirstFrame() override;
  void OnDestroyed() override;

  // One pass, without the delay.
  float Duration() const { return duration; }
  Tween GetTween() const { return tween_; }
  bool IsBuilt() const { return tween_.IsActive(); }

  void Play();
  void Pause();
  // From the start; fromHere re-anchors a relative path where the object stands now. Builds the
  // tween when it has not been built yet.
  void Restart(bool fromHere);

 private:
  void Build();
  Tween tween_;
};

void RegisterTweenPathType();

// An event held by pointer, read from scene data in place (its references resolve into it).
template <class... Args>
struct FieldCodec<std::shared_ptr<CallbackList<Args...>>> {
  static bool Read(const Json& j, std::shared_ptr<CallbackList<Args...>>& out, ReadContext& ctx) {
    if (!out) out = std::make_shared<CallbackList<Args...>>();
    return ReadPersistentCalls(j, out->persistentCalls, ctx);
  }
  static Json Write(const std::shared_ptr<CallbackList<Args...>>&, WriteContext&) { return Json(); }
  static void Copy(std::shared_ptr<CallbackList<Args...>>& dst, const std::shared_ptr<CallbackList<Args...>>& src,
                   CopyContext& ctx) {
    dst = std::make_shared<CallbackList<Args...>>();
    if (src) CopyPersistentCalls(dst->persistentCalls, src->persistentCalls, ctx);
  }
};

}  // namespace engine
