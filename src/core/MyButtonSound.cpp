/*
 * Plays a sound when the object's Button is clicked or its PointerDown fires. Each component found
 * gets its own listener, and an object with neither stays silent.
 */
#include "src/core/MyButtonSound.h"

#include "engine/ui/Button.h"
#include "src/core/MyPlaySound.h"
#include "src/core/PointerDown.h"

void MyButtonSound::OnFirstFrame() { CallLater("InitInvoke", 0.1f); }

void MyButtonSound::InitInvoke() {
  // The listeners capture this and read soundName when they fire, so a name changed after set-up
  // is the one played.
  if (Button* button = GetObject()->GetComponent<Button>())
    button->onClick.AddListener([this] { MyPlaySound::Play(soundName, 0); }, this);
  if (PointerDown* down = GetObject()->GetComponent<PointerDown>())
    down->trigger.AddListener([this] { MyPlaySound::Play(soundName, 0); }, this);
}

void MyButtonSound::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<SoundName>("SoundName", {{"Btn", 0}, {"MusicBtn", 1}, {"SmallSuccess", 2}, {"Cheer", 3},
                                      {"ChangeItem", 4}, {"Error", 5}, {"Failure", 6}});
  r.ComponentType<MyButtonSound>("MyButtonSound")
      .Field("soundName", &MyButtonSound::soundName)
      .Method("InitInvoke", &MyButtonSound::InitInvoke);
}
