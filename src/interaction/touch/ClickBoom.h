#pragma once
#include <string>

#include "src/core/MyMessage.h"

// Bursts at its first press or pointer entry: shrinks, vanishes, effect, sound, message.
class ClickBoom : public Component {
 public:
  Ref<SceneObject> effectPrefab;
  std::string soundName;
  MyMessage finMessage;
  void OnFirstFrame() override;
  static void Register();

 private:
  void Boom();
  bool isTrigger = false;
};
