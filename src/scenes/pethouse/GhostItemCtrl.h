#pragma once
#include "src/core/EngineUse.h"

class GhostGame;
class UIMoveAnim;
class UIMovePath;

// One ghost: it floats in a straight line from startPos to endPos over moveTime; arriving, it scares
// the pet and drifts off along movePath; knocked out, it fades and scores.
class GhostItemCtrl : public Component {
 public:
  Ref<Transform> moveItem;  // named "moveItem": the teaching hint finds it by name
  Ref<Transform> display;   // mirrored to face its way
  Ref<Transform> before;    // the looks, one shown at random
  Ref<Transform> after;
  Ref<Transform> startPos;
  Ref<Transform> endPos;
  float moveTime = 10;
  bool isActive = false;
  bool isDead = false;
  Ref<UIMovePath> movePath;
  CallbackList<> finEvent;

  void OnCreated() override;
  void Play();
  void Attack();
  void BeAttacked();
  void AnimStop();
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  UIMoveAnim* Bobbing() const;
  GhostGame* Game() const;
};
