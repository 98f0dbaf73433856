/*
 * Plays a path tween over the component's waypoints and exposes its settings to the type registry.
 * The tween is built on the first frame, or earlier if Play or Restart is called before then, and
 * is killed with the component. Build copies the settings into the tween, so later field changes
 * wait for the next Build.
 */
#include "engine/tween/TweenPath.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

TweenPath::TweenPath() : onComplete(std::make_shared<CallbackList<>>()) {}

void TweenPath::OnFirstFrame() {
  if (!tween_.IsActive()) Build();
}

void TweenPath::OnDestroyed() { tween_.Kill(); }

void TweenPath::Build() {
  tween_ = TweenSystem::Get().MakePath(GetTransform(), isLocal, waypoints, relative,
                                       pathType == PathType::CatmullRom, duration);
  // The callback shares ownership of the list, so it stays valid during Invoke even if onComplete
  // is replaced meanwhile.
  std::shared_ptr<CallbackList<>> event = onComplete ? onComplete : std::make_shared<CallbackList<>>();
  tween_.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(false).OnComplete(this, [event] {
    event->Invoke();
  });
  if (!autoPlay) tween_.Pause();
}

void TweenPath::Play() {
  if (!tween_.IsActive()) Build();
  tween_.Play();
}

void TweenPath::Pause() { tween_.Pause(); }

void TweenPath::Restart(bool fromHere) {
  // A fresh tween has nothing to rewind, and Play is needed because Build pauses it when autoPlay
  // is off.
  if (!tween_.IsActive()) {
    Build();
    tween_.Play();
    return;
  }
  tween_.Restart(true, fromHere);
}

void RegisterTweenPathType() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<PathType>("PathType", {{"Linear", 0}, {"CatmullRom", 1}});
  r.ComponentType<TweenPath>("TweenPath")
      .Field("duration", &TweenPath::duration)
      .Field("delay", &TweenPath::delay)
      .Field("ease", &TweenPath::ease)
      .Field("loops", &TweenPath::loops)
      .Field("loopType", &TweenPath::loopType)
      .Field("pathType", &TweenPath::pathType)
      .Field("isLocal", &TweenPath::isLocal)
      .Field("relative", &TweenPath::relative)
      .Field("autoPlay", &TweenPath::autoPlay)
      .Field("waypoints", &TweenPath::waypoints)
      .Field("onComplete", &TweenPath::onComplete)
      .Method("Play", &TweenPath::Play)
      .Method("Pause", &TweenPath::Pause)
      .Method("Restart", &TweenPath::Restart);
}

}  // namespace engine
