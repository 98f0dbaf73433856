/*
 * A step that sends one message when played and moves on at once.
 */
#pragma once
#include "src/core/MyMessage.h"
#include "src/interaction/steps/UIInteractiveItem.h"

class SendMessageOneTime : public UIInteractiveItem {
 public:
  MyMessage myMessage;
  void Play() override;
  static void Register();
};
