/*
 * Hides a game part's displays and registers Play and Hide by name.
 */
#include "src/interaction/repeats/UniversalGame.h"

#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

void UniversalGame::Hide() {
  if (auto* view = GetObject()->GetComponent<ViewDisplay>()) view->Hide();
  if (auto* item = GetObject()->GetComponent<ViewItemDisplay>(); item && item->isShowing()) item->Hide();
}

void UniversalGame::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  // Both pointers name virtual methods, so a call through them reaches a subclass's override.
  r.ComponentType<UniversalGame>("UniversalGame").Method("Play", &UniversalGame::Play).Method("Hide", &UniversalGame::Hide);
}
