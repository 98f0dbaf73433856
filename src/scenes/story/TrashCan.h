#pragma once
#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "src/core/EngineUse.h"
#include "src/scenes/story/ContactList.h"

// The building puzzle's trash can: whatever piece the child lets go of over it (the operating arm's
// finger lifts) is removed, with the hidden piece that was being edited.
class TrashCan : public Component, public ContactHandler {
 public:
  ContactList collisionGOs;
  bool isOpen = false;

  void DeleteItems();
  void ChenageDisplay();

  void OnFrame() override;
  void OnContactEnter(Collider2D* other) override;
  void OnContactExit(Collider2D* other) override;

  static void Register();
};
