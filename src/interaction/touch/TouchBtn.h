#pragma once
#include "src/core/EngineUse.h"
#include "src/interaction/InteractionEvents.h"
#include "src/interaction/PointerWorld.h"

// A press-and-hold button: the value fills while the finger that pressed it stays down; let go before
// full, a tap hint shows.
class TouchBtn : public Component {
 public:
  float touchTime = 3;
  FloatEvent valueChangeEvent;
  CallbackList<> finEvent;

  void Play();
  void Finish() { finEvent.Invoke(); }
  float Value() const { return value; }
  bool IsHeld() const { return isPlaying; }

  void OnFirstFrame() override;
  void OnFrame() override;
  static void Register();

 private:
  void TapHint();
  float value = 0;
  bool isPlaying = false;
  bool warnedNoGuide_ = false;
  HeldPointer finger_;
};
