#pragma once
#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "src/core/EngineUse.h"
#include "src/scenes/story/ContactList.h"

// The ground of the building puzzle: a trigger that keeps the set of what touches it.
class PuzzleStartArea : public Component, public ContactHandler {
 public:
  ContactList collisionGOs;
  float scaleMax = 2;
  float scaleMin = 0.3f;
  bool isActive = false;

  void OnFirstFrame() override;
  void OnContactEnter(Collider2D* other) override;
  void OnContactEnters(const ContactPartner* others, size_t count, bool allLive) override;
  void OnContactExit(Collider2D* other) override;
  bool KeepsContactsToItself() const override { return true; }  // its own list alone

  static void Register();
};
