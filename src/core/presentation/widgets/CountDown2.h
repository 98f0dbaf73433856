#pragma once
#include "engine/ui/Text.h"
#include "src/core/MyMessage.h"

// The game timer: whole seconds counting down on a text, each change popping the number with a tick.
class CountDown2 : public Component {
 public:
  // A whole number of seconds.
  float gameTime = 60;
  // The game clock at Play.
  double gameStartTime = 0;
  Ref<Text> timeTxt;
  MyMessage finishMessage;
  CallbackList<> finishEvent;
  bool isPlaying = false;

  void Play();
  // The text keeps what it shows.
  void Stop();

  void OnFrame() override;

  static void Register();

 private:
  void Finish();
  void Write(int value);
  // What timeTxt shows.
  int shown_ = 0;
};
