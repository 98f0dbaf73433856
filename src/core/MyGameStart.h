#pragma once
#include "src/core/MyMessage.h"

// Sends a message a set time after the scene starts.
class MyGameStart : public Component {
 public:
  MyMessage myMessage;
  float delayTime = 0;
  void OnFirstFrame() override;

  static void Register();
};
