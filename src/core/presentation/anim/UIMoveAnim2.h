/*
 * Declares the shuttle between AnchorPos1 and AnchorPos2, whose public steps share one private Leg
 * and the tweener that Play and Stop end.
 */
#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// Ping-pong of its rectangle between two anchored positions.
class UIMoveAnim2 : public Component {
 public:
  Vec2 AnchorPos1;
  Vec2 AnchorPos2;
  float timeMin = 3;
  float timeMax = 5;
  Tween tweener;
  bool AutoStart = true;
  bool isLoop = true;

  void OnFirstFrame() override;
  void Play();
  void Stop();
  void ToPos1();
  void ToPos2();

  static void Register();

 private:
  void Leg(Vec2 to, bool thenPos2);
};
