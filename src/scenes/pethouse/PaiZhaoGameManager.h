#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

class DressUpSystemCreate2;
class Lv5BiaoYanCtrl;
class ScaleController;
class ScreenShotManager;

// The photo room in three parts: dressing the pet (1), the stage show with the photo panel (2),
// from which the child may go back to dressing, and the room-finish bubble (3).
class PaiZhaoGameManager : public Component {
 public:
  Ref<DressUpSystemCreate2> dressUpSystem;
  Ref<Button> nextBtn;
  Ref<ScreenShotManager> screenShotManager;
  Ref<Button> backBtn;
  Ref<Button> nextBtn2;
  Ref<Lv5BiaoYanCtrl> biaoYanCtrl;
  Ref<ScaleController> scaleController;
  CallbackList<> finEvent;

  void OnCreated() override;
  void Play() { Part1Start(); }
  void Part1Start();
  void Part2Start();
  void Part3Start();
  void ToScene(const std::string& sceneName);
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
