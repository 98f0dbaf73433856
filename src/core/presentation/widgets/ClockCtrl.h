#pragma once
#include <functional>

#include "src/core/EngineUse.h"

class ViewItemDisplay;

// A wall clock whose hands turn to show time passing, with a tick every half second. Its object
// carries the ViewItemDisplay that shows and hides it.
class ClockCtrl : public Component {
 public:
  Ref<Transform> rotate1;
  Vec3 angle1{0, 0, -720};
  Ref<Transform> rotate2;
  Vec3 angle2{0, 0, -60};
  float duration = 3;

  // Shows the clock when hidden (0.8 s), then turns the hands for the rest of duration; finAction
  // runs when the first hand arrives.
  void Play(std::function<void()> finAction);
  void Play();
  void Show();
  void Hide();

  static void Register();

 private:
  ViewItemDisplay* Display();
};
