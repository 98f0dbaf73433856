#pragma once
#include "src/core/EngineUse.h"

// A figure on the story map that drifts, pulses or hops; the player's marker also goes to the
// button of the level due next.
class Move_Enemy : public Component {
 public:
  float speed = 1;
  float num = 0;
  bool isMove = false;
  bool isScale = false;
  bool isJump = false;
  Vec3 vector;
  CallbackList<> finEvent;

  static constexpr const char* kMarkerName = "xiaotubiao (1)";

  void OnFirstFrame() override;
  void OnFrame() override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
