#pragma once
#include <string>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

// A pour tool for a powder: the inside picture changes and a particle stream falls.
class DaoLiZi : public Component {
 public:
  Ref<Transform> InsideIdleImage;
  Ref<Transform> InsidePouringImage;
  float AlphaChange = 1;
  Ref<ParticleSystem> OutsideParticle;
  float pourTotalTime = 2;
  std::string soundName = "倒面粉";
  Ref<Transform> showItem;
  Ref<Transform> hideItem;
  MyMessage startMsg;
  MyMessage finMsg;
  CallbackList<> startEvent;
  CallbackList<> finEvent;

  void Play();
  void Finish();

  void OnCreated() override;
  static void Register();
};
