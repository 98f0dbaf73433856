#pragma once
#include <functional>

#include "src/core/MyMessage.h"

// Changes what the screen shows behind a fade through black: black in 0.5 s, the old panel off and
// the new one on while it is black, clear again 0.5 s later. Each transition makes its own black
// screen, which takes every touch while it lasts and removes itself after 1 s.
class BlackViewTransition : public Component {
 public:
  Ref<Transform> canvasOld;
  Ref<Transform> canvasNew;
  // When the screen is black.
  MyMessage beforeOpenMsg;
  // 1 s after the start.
  MyMessage afterOpenMsg;

  void Play();
  // centerAction runs when the screen is black (0.5 s), finAction when it is clear again (1 s).
  void Play(std::function<void()> centerAction, std::function<void()> finAction);
  // The same with both actions bound to owner, any object: neither runs once owner is gone (nor
  // when owner is missing); the black still plays.
  void Play(const Object* owner, std::function<void()> centerAction, std::function<void()> finAction);
  // The active transition of the scene, else one on a new object "BlackView".
  static BlackViewTransition* GetActiveBlackView();
  // A later Play only shows the black.
  void Clear();
  // The swap behind the black.
  void Step2();
  void AfterMsg();
  // Under the nearest canvas at or above parent, over everything it draws; with no canvas there, on
  // a canvas of its own above every canvas of the scene.
  SceneObject* CreateBlack(Transform* parent);

  static void Register();
};
