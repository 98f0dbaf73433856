#pragma once
#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

class DisplaySL;
class LinkMenuCtrl;
class UIFrameAnim;

// The changing room: the pet is decorated from a two-level menu; the finish button saves what
// shows and, a second later, the room-finish bubble offers the next rooms.
class HuanYiJianGameManager : public Component {
 public:
  Ref<LinkMenuCtrl> linkMenuCtrl;
  Ref<DisplaySL> displaySL;
  Ref<Button> FinBtn;
  CallbackList<> finEvent;

  void OnCreated() override;
  void Play();
  void Finish();

  static void Register();
};

// The pet's blink: at once, then every 5 to 6.5 s (drawn once).
class HuanYiJianPetAnim : public Component {
 public:
  Ref<UIFrameAnim> uIFrameAnim;
  float time = 5;
  CallbackList<> finEvent;

  void OnCreated() override;
  void OnFrame() override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
