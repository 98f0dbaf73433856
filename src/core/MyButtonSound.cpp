#include "src/core/MyButtonSound.h"

#include "engine/ui/Button.h"
#include "src/core/MyPlaySound.h"
#include "src/core/PointerDown.h"

void MyButtonSound::OnFirstFrame() { CallLater("InitInvoke", 0.1f); }

void MyButtonSound::InitInvoke() {
  if (Button* button = GetObject()->GetComponent<Button>())
    button->onClick.AddListener([this] { MyPlaySound::Play(soundName, 0); }, this);
  if (PointerDown* down = GetObject()->GetComponent<PointerDown>())
    down->trigger.AddListener([this] { MyPlaySound::Play(soundName, 0); }, this);
}
