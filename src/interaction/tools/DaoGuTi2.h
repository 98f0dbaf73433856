#pragma once
#include <string>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

// A pour tool for solid pieces already in the scene, flying to a spot and staying there.
class DaoGuTi2 : public Component {
 public:
  Ref<Transform> moveItemParent;
  Ref<Transform> moveTargetParent;
  float flyOffset = 0.25f;
  float PlayingTime = 0.5f;
  std::string soundName;
  Ref<Transform> showItem;
  MyMessage startMsg;

  void Play();

  void OnCreated() override;
  static void Register();
};
