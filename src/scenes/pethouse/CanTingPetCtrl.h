#pragma once
#include "engine/fx/ParticleSystem.h"
#include "src/core/EngineUse.h"

// The pet as a puppet with timed moods: each mood shows for its time, then the pet idles again.
// The games that judge the child reach the current one as Instance.
class CanTingPetCtrl : public Component {
 public:
  enum class CanTingPetAnimType { idle = 0, happy = 1, unhappy = 2, eat = 3, jumpFail = 4 };

  // The current puppet, for the whole run; empty once its scene is gone (callers log and skip).
  static inline Ref<CanTingPetCtrl> Instance;

  Ref<SceneObject> animPack;  // the animated groups
  Ref<ParticleSystem> eatLiZi;
  Ref<SceneObject> eatAnimParentTran;   // each group holds one SkeletonPuppet
  Ref<SceneObject> idleAnimParentTran;
  Ref<SceneObject> jumpAnimParentTran;  // may be absent
  Ref<SceneObject> normalPack;          // the still pictures
  Ref<SceneObject> happyTran;
  Ref<SceneObject> unhappyTran;
  double animEndTime = 0;  // game time the mood ends
  CanTingPetAnimType animType = CanTingPetAnimType::idle;
  CallbackList<> finEvent;

  static constexpr float kHappyTime = 1.5f;
  static constexpr float kEatTime = 2;
  static constexpr float kJumpFailTime = 1.5f;

  void OnCreated() override { Idle(); }
  void OnFrame() override;
  void Idle();
  void Happy();
  void Unhappy();
  void Eat();
  void JumpFail();
  void SetInstance() { Instance.Reset(this); }
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  // The mood and its end.
  void Begin(CanTingPetAnimType type, double seconds);
  // animPack or normalPack, and which groups of animPack show.
  void ShowAnimated(bool eat, bool idle, bool jump);
  void ShowStill(bool happy);
};
