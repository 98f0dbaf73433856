#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

// Pour tools: each sits on a fly-in tool, answers its "Play" and gives it its playing time.

// A powder: the inside picture changes and a particle stream falls.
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
};

// A liquid: a filled stream image runs down from the top and leaves from the top.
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
};

// Solid pieces made from templates, flying one after another to a spot.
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
};

// Solid pieces already in the scene, flying to a spot and staying there.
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
};

void RegisterPourTools();
