#include "src/scenes/ReloadScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/SceneTransition.h"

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
  // The platform's own transition: no delayed call is cancelled and no ad hook is called.
  SceneTransition::Reload();
}

void ReloadScene::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ReloadScene>("ReloadScene").Method("Reload", &ReloadScene::Reload);
}
