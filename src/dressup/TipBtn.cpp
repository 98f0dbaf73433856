/*
 * Gives the button a click listener that does nothing; finEvent is raised by the registered
 * Finish, not by a click.
 */
#include "src/dressup/TipBtn.h"

#include "engine/ui/Button.h"

void TipBtn::OnFirstFrame() {
  if (Button* b = GetObject()->GetComponent<Button>()) b->onClick.AddListener([] {}, this);
}

void TipBtn::Register() {
  TypeRegistry::Get()
      .ComponentType<TipBtn>("TipBtn")
      .Field("finEvent", &TipBtn::finEvent)
      .Method("Play", &TipBtn::Play)
      .Method("Finish", &TipBtn::Finish);
}
