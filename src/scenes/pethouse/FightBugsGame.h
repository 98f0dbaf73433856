#pragma once
#include "engine/fx/ParticleSystem.h"
#include "src/core/EngineUse.h"

// Insects crawling over the pet, each tapped once; the game counts the insects active beneath it
// when it first runs and ends when all are squashed.
class FightBugsGame : public Component {
 public:
  int scoreMax = 5;
  Ref<ParticleSystem> liZi;
  int score = 0;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Play();
  void AddScore();
  void Finish();

  static void Register();
};

// One insect walking back and forth between two points until it is tapped.
class FightBugItemCtrl : public Component {
 public:
  Ref<SceneObject> noraml;
  Ref<SceneObject> dead;  // the squashed picture
  bool isDead = false;
  Ref<Transform> startPos;
  Ref<Transform> endPos;
  float moveTimeMin = 1.5f;
  float moveTimeMax = 3;
  CallbackList<> finEvent;

  void OnCreated() override;
  void OnFrame() override;
  void Move() { Walk(endPos.Get(), true); }
  void Move2() { Walk(startPos.Get(), false); }
  void Click();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  void Walk(Transform* to, bool out);
};
