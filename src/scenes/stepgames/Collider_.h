#pragma once
#include "engine/physics2d/Physics2D.h"
#include "src/core/EngineUse.h"

// On the first child of each element of an arrow path: the tool passing through lights the
// element, with a crackle, and opens the next one; passing the last finishes the path.
class Collider_ : public Component, public ContactHandler {
 public:
  CallbackList<> finEvent;

  void Play() {}
  void Finish() { finEvent.Invoke(); }

  void OnFirstFrame() override;
  void OnContactEnter(Collider2D* other) override;

  static void Register();
};
