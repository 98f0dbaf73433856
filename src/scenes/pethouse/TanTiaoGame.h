#pragma once
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Button.h"
#include "src/core/Singleton.h"
#include "src/interaction/PointerWorld.h"

class UIJumpAnim;

// Balloons: the pet bounces on a carrier the child steers left and right; balloons rise into free
// slots, one every 2 s at most, and burst when the pet touches them. Ten bursts win.
class TanTiaoGame : public Singleton<TanTiaoGame> {
 public:
  std::vector<Ref<SceneObject>> qiQiuPrefabs;
  std::vector<Ref<Transform>> qiQiuSlotArray;  // at most one balloon each
  Ref<Transform> qiQiuHidePos;
  Ref<Transform> qiQiuShowPos;
  Ref<Transform> leftBtn, rightBtn;
  Ref<Transform> moveItemH;  // the carrier
  Ref<Transform> moveLeftPos, moveRightPos;
  Ref<Transform> tiShi;
  int moveDirection = 0;  // 0 none, 1 left, 2 right
  Ref<UIJumpAnim> jumpAnim;
  Ref<Button> mapBtn, startBtn;
  float moveSpeed = 2;  // world units a second
  bool isPlaying = false;
  int score = 0;
  CallbackList<> finEvent;

  static constexpr int kScoreMax = 10;
  static constexpr float kCreateEvery = 2;

  void OnCreated() override;
  void OnFrame() override;
  void Init();
  void Play();
  void AddScore();
  void Finish();

  static void Register();

 private:
  void CreateBalloon();
  void Steer();
  bool noBalloonWarned_ = false;
  HeldPointer steerer_;  // the finger on the arrow button
};

// A balloon in its slot: it sinks away 5 s after it was made ready unless the pet bursts it first.
class QiQiuItem : public Component, public ContactHandler {
 public:
  Ref<Transform> displayParent;
  std::vector<Ref<Transform>> displayArray;
  Ref<Transform> lingShi;  // the treat inside
  bool showLingShi = false;
  Ref<ParticleSystem> liZi;
  CallbackList<> finEvent;

  static constexpr float kLifetime = 5;

  void OnFirstFrame() override;
  void Init();
  void OnContactEnter(Collider2D* other) override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  TanTiaoGame* Game() const;
};
