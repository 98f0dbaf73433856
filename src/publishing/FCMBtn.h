#pragma once
#include "src/core/EngineUse.h"

// The anti-addiction button: the plug-in's anti-addiction page.
class FCMBtn : public Component {
 public:
  CallbackList<> finEvent;
  void Cilck();
  void Play() {}
  void Finish() { finEvent.Invoke(); }
  void OnFirstFrame() override;
  static void Register();
};

// The store's age badge: shown in the Vivo store edition and the Oppo game centre.
class VivoShiLingYouXi : public Component {
 public:
  void OnFirstFrame() override;
  static void Register();
};
