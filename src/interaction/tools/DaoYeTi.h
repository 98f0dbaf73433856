#pragma once
#include <string>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

namespace engine {
class Image;
}  // namespace engine

// A pour tool for a liquid: a filled stream image runs down from the top and leaves from the top.
class DaoYeTi : public Component {
 public:
  Ref<Transform> waterInsideIdleImage;
  Ref<Transform> waterInsidePouringImage;
  Ref<Image> waterOutsideImage;
  float waterAlphaChange = 1;
  float pourTotalTime = 2;
  std::string soundName = "倒牛奶";
  MyMessage startMsg;
  CallbackList<> startEvent;
  MyMessage finMsg;

  void Play();
  void Finish() { finMsg.SendMessage(); }
  void EditorInit();

  void OnCreated() override;
  static void Register();
};
