/*
 * Polls the input every frame and turns a pointer press into a call of clickEvent.
 */
#include "src/core/presentation/buttons/FullScreenNextBtn.h"

#include "engine/input/Input.h"

void FullScreenNextBtn::OnFrame() {
  if (!Input::AnyPointerDown()) return;
  clickEvent.Invoke();
  // Clearing comes last, so the listeners are still there when Invoke runs.
  clickEvent.RemoveAllListeners();
}

void FullScreenNextBtn::Register() {
  TypeRegistry::Get()
      .ComponentType<FullScreenNextBtn>("FullScreenNextBtn")
      .Field("clickEvent", &FullScreenNextBtn::clickEvent)
      .Method("Play", &FullScreenNextBtn::Play);
}
