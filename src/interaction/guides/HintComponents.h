#pragma once
#include <limits>

#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"
#include "src/interaction/InteractionEvents.h"
#include "src/interaction/PointerWorld.h"

// A press-and-hold button: the value fills while the finger that pressed it stays down; let go before
// full, a tap hint shows.
class TouchBtn : public Component {
 public:
  float touchTime = 3;
  FloatEvent valueChangeEvent;
  CallbackList<> finEvent;

  void Play();
  void Finish() { finEvent.Invoke(); }
  float Value() const { return value; }
  bool IsHeld() const { return isPlaying; }

  void OnFirstFrame() override;
  void OnFrame() override;
  static void Register();

 private:
  void TapHint();
  float value = 0;
  bool isPlaying = false;
  bool warnedNoGuide_ = false;
  HeldPointer finger_;
};

// Wobbles its object after 5 s of game time without a press.
class UILongTimeReminder : public Component {
 public:
  void OnFirstFrame() override { CallLater("InitInvoke", 0.1f); }
  void OnFrame() override;
  void InitInvoke();
  static void Register();

 private:
  float lastReminderTime = 0;
};

// A ripple: a growing, fading ring copied from the template every interval.
class GuideParticleRound : public Component {
 public:
  Ref<SceneObject> prefab;
  float interval = 0.5f;

  void Play() {}
  void OnFrame() override;
  static void Register();

 private:
  float lastTime = std::numeric_limits<float>::lowest();
};

// A hand sliding to a point over and over (towards where the point was at start).
class XiaoShouMove : public Component {
 public:
  Ref<SceneObject> xiaoshou;
  Ref<SceneObject> point;
  float m_time = 0;
  Vec3 startvector3;
  CallbackList<> finEvent;

  void Play() {}
  void Finish() { finEvent.Invoke(); }
  void OnFirstFrame() override;
  static void Register();

 private:
  void Slide();
  Vec3 end_;
};

// A press-area marker that only logs the pointer entering it.
class GuideClickPos : public Component, public PointerEnterHandler {
 public:
  void OnPointerEnter(PointerEventData& data) override;
  static void Register();
};
