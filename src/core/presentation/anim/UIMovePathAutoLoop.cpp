/*
 * Hooks Restart to the path's finMsg and starts the first walk, so each end of the path calls Move
 * again.
 */
#include "src/core/presentation/anim/UIMovePathAutoLoop.h"

#include "src/core/presentation/anim/UIMovePath.h"

void UIMovePathAutoLoop::OnFirstFrame() {
  auto* path = GetObject()->GetComponent<UIMovePath>();
  if (!path) {
    Log::Warning("UIMovePathAutoLoop: no UIMovePath on " + Name());
    return;
  }
  // Replaces whatever finMsg the scene gave the path, and must be in place before the walk starts.
  path->finMsg = MyMessage(GetObject(), "Restart", "", nullptr);
  Restart();
}

void UIMovePathAutoLoop::Restart() {
  if (auto* path = GetObject()->GetComponent<UIMovePath>()) path->Move();
}

void UIMovePathAutoLoop::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIMovePathAutoLoop>("UIMovePathAutoLoop").Method("Restart", &UIMovePathAutoLoop::Restart);
}
