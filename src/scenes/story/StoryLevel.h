#pragma once
// What the story scenes' scripts share: wiring their buttons, showing pieces through displays, and
// the scene changes they schedule.
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/MySceneLoader.h"

namespace story {

// A field without a button is a scene slip: one line names it and the level plays on without it.
inline void WireButton(const Object* owner, std::string_view level, SceneObject* o, std::function<void()> action) {
  auto* button = o ? o->GetComponent<Button>() : nullptr;
  if (!button) {
    if (o) Log::Warning(std::string(level) + ": no button on " + o->Name());
    return;
  }
  button->onClick.AddListener(std::move(action), owner);
}

// Through the given display, else by switching the object on or off; then runs when it is done.
inline void ShowThrough(SceneObject* o, ViewItemDisplay* display, std::function<void()> then = nullptr) {
  if (display) {
    if (then)
      display->Show(std::move(then));
    else
      display->Show();
    return;
  }
  if (o) o->SetActive(true);
  if (then) then();
}

inline void HideThrough(SceneObject* o, ViewItemDisplay* display, std::function<void()> then = nullptr) {
  if (display) {
    if (then)
      display->Hide(std::move(then));
    else
      display->Hide();
    return;
  }
  if (o) o->SetActive(false);
  if (then) then();
}

inline ViewItemDisplay* DisplayOf(SceneObject* o) { return o ? o->GetComponent<ViewItemDisplay>() : nullptr; }

// Through the object's own display.
inline void Show(SceneObject* o, std::function<void()> then = nullptr) { ShowThrough(o, DisplayOf(o), std::move(then)); }
inline void Hide(SceneObject* o, std::function<void()> then = nullptr) { HideThrough(o, DisplayOf(o), std::move(then)); }

// A change the scene makes after a moment (its effect, its sound): announced at once, so that no
// other button starts a second change meanwhile. The owner's method runs it through ChangeNow.
inline void ChangeLater(Component* owner, const char* method, float delay) {
  MySceneLoader::AnnounceChange(owner);
  owner->CallLater(method, delay);
}

// The announced change is the one asked for now: the announcement gives way to it.
inline void ChangeNow() { MySceneLoader::AnnounceChange(nullptr); }

}  // namespace story
