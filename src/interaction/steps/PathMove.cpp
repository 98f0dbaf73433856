/*
 * The step can end through the path's completion or through a delayed call. Whichever comes second
 * is ignored by the base NextStep if the step is no longer the running one.
 */
#include "src/interaction/steps/PathMove.h"

#include "engine/tween/TweenPath.h"

void PathMove::Init() {
  auto* path = This()->GetComponent<TweenPath>();
  if (!path) {
    Log::Warning("PathMove: no TweenPath on " + This()->Name());
    return;
  }
  if (duration < 0) duration = path->Duration();
  // A new list replaces whatever listeners the path had before.
  path->onComplete = std::make_shared<CallbackList<>>();
  path->onComplete->AddListener([this] {
    Log::Info("dopath finish");
    NextStep();
  }, this);
}

void PathMove::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (!value) return;
  if (auto* path = This()->GetComponent<TweenPath>()) path->Restart(true);
  // With no path, the default -1 becomes a zero delay, so the sequence is not held up.
  CallLater("NextStep", duration < 0 ? 0 : duration);
}

void PathMove::Register() {
  TypeRegistry::Get().ComponentType<PathMove, UIInteractiveItem>("PathMove").Field("duration", &PathMove::duration);
}
