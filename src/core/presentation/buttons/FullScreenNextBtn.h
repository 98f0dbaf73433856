#pragma once
#include "src/core/Singleton.h"

// A tap anywhere on the screen: invokes clickEvent, then drops the listeners code added (one tap
// each); the scene's wired calls hear every tap.
class FullScreenNextBtn : public Singleton<FullScreenNextBtn> {
 public:
  CallbackList<> clickEvent;

  void OnFrame() override;
  void Play() {}

  static void Register();
};
