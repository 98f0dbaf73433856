#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

// A pour tool for solid pieces made from templates, flying one after another to a spot.
class DaoGuTi : public Component {
 public:
  Ref<Transform> export_;
  Ref<Transform> movePos;
  Ref<Transform> prefsbParent;
  std::vector<Ref<Transform>> prefabs;
  float flyOffset = 0.1f;
  float delay = 0.1f;
  int prefabCount = 10;
  std::string soundName;
  Ref<Transform> showItem;
  MyMessage startMsg;
  CallbackList<> startEvent;

  float TotalTime() const { return delay * static_cast<float>(prefabCount) + 0.5f; }
  void Play();

  void OnCreated() override;
  static void Register();
};
