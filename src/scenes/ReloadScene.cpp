#include "src/scenes/ReloadScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/SceneTransition.h"
#include "src/core/MySuperInvoke.h"

void ReloadScene::OnFirstFrame() {
  auto* button = GetObject()->GetComponent<Button>();
  if (!button) {
    Log::Warning("ReloadScene: no button on " + Name());
    return;
  }
  button->onClick.AddListener([this] { Reload(); }, this);
}

void ReloadScene::Reload() {
  if (SceneTransition::Instance()->IsRunning()) return;
  // This change bypasses the loader, so the old scene's delayed calls are cancelled here.
  MySuperInvoke::KillAll();
  SceneTransition::Reload();
}
