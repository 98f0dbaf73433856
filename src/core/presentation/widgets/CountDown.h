#pragma once
#include "src/core/MyMessage.h"
#include "src/core/presentation/widgets/ItemDisplayInOrder.h"

// The start countdown ("3, 2, 1, Go"): its items one a second with a tick, then the finish one
// second after the last.
class CountDown : public Component {
 public:
  ItemDisplayInOrder itemDisplayInOrder;
  MyMessage finishMessage;
  CallbackList<> finishEvent;

  void Play();
  void ShowNext();
  void Finish();

  void OnFirstFrame() override;

  static void Register();
};
