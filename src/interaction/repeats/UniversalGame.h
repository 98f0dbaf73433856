#pragma once
#include "src/core/EngineUse.h"

// Base of a self-contained game part with a finish event.
class UniversalGame : public Component {
 public:
  CallbackList<> finEvent;

  virtual CallbackList<>* GetFinEvent() { return &finEvent; }
  virtual void SetFinEvent(const CallbackList<>& value) { finEvent = value; }
  virtual void Play() {}
  // Hides the part's own panel and its own showing item display, when it has them.
  virtual void Hide();

  static void Register();
};
