/*
 * Plays the title on the first frame, then waits for the start button. A press shows particles and
 * schedules ToScence half a second later, which makes the change to the map.
 */
#include "src/scenes/story/KaiChang.h"

#include "engine/ui/Button.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/scenes/SceneChangeCtrl.h"
#include "src/scenes/TitleDisplay.h"
#include "src/scenes/story/StoryLevel.h"

void KaiChang::OnFirstFrame() {
  if (SceneObject* title = startTitle.Get())
    if (auto* display = title->GetComponent<TitleDisplay>()) display->Play();
  SceneObject* start = kaishi.Get();
  auto* button = start ? start->GetComponent<Button>() : nullptr;
  // The title is already playing here; without a button only the way onward is lost, and the
  // warning says so.
  if (!button) {
    Log::Warning("KaiChang: no start button");
    return;
  }
  button->onClick.AddListener([this] { Kaishi_(); }, this);
}

void KaiChang::Kaishi_() {
  if (SceneObject* start = kaishi.Get()) ParticleManager::Instance()->Show(start->GetTransform()->Position(), 11);
  // ToScence is passed as text and must stay equal to the name listed in Register.
  story::ChangeLater(this, "ToScence", 0.5f);
}

void KaiChang::ToScence() {
  story::ChangeNow();
  // The SceneChangeCtrl must sit on this same object, or no move to the map follows.
  if (auto* change = GetObject()->GetComponent<SceneChangeCtrl>()) change->ToMap();
}

void KaiChang::Register() {
  TypeRegistry::Get()
      .ComponentType<KaiChang>("KaiChang")
      .Field("startTitle", &KaiChang::startTitle)
      .Field("kaishi", &KaiChang::kaishi)
      .Field("finEvent", &KaiChang::finEvent)
      .Method("Kaishi_", &KaiChang::Kaishi_)
      .Method("ToScence", &KaiChang::ToScence)
      .Method("Play", &KaiChang::Play)
      .Method("Finish", &KaiChang::Finish);
}
