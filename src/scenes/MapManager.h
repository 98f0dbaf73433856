#pragma once
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

// A second, simpler map: each button stores its game's name and goes to the scene "FenJian".
class MapManager : public Component {
 public:
  std::vector<Ref<Button>> btnArray;
  std::vector<std::string> sceneNameArray;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void ToScene(const std::string& sceneName);
  void Finish() { finEvent.Invoke(); }
  void Play() {}

  static void Register();
};
