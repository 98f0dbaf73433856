/*
 * Fades along a row of pictures by index: OnCreated shows the one it names, and AddScore moves on
 * by one.
 */
#include "src/scenes/pethouse/ShaoZiDisplaySteps.h"

#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/anim/MyUGUI.h"

void ShaoZiDisplaySteps::OnCreated() {
  for (size_t i = 0; i < displayArray.size(); ++i)
    if (SceneObject* o = displayArray[i].Get()) MyUGUI::FadeImmediate(o, static_cast<int>(i) == index ? 1.0f : 0.0f);
}

void ShaoZiDisplaySteps::AddScore() {
  // Gives null outside the row: with three pictures and index 2, a step fades the last one out and
  // nothing in.
  auto at = [this](int i) -> SceneObject* {
    return i >= 0 && i < static_cast<int>(displayArray.size()) ? displayArray[i].Get() : nullptr;
  };
  if (SceneObject* shown = at(index)) MyUGUI::Fade(shown, 0.0f, 0.25f);
  ++index;
  if (SceneObject* next = at(index)) MyUGUI::Fade(next, 1.0f, 0.25f);
}

void ShaoZiDisplaySteps::StopTouches(SceneObject* spoon, bool stop) {
  spoon->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = !stop;
}
