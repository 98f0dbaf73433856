#pragma once
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"

class DragItem;

// The nail game: the clipper dragged onto each long nail; four cut nails end it.
class JianZhiJiaGame : public Component {
 public:
  Ref<DragItem> dragitem;  // the clipper
  Ref<ParticleSystem> liZi;
  int score = 0;
  int scoreMax = 4;
  CallbackList<> finEvent;

  void Play();
  void AddScore();
  void Finish();

  static void Register();
};

// A long nail: the clipper sits in its slot, snips, and the nail flies off spinning.
class ZhiJiaJianAnim : public DragItemAnimLauncher {
 public:
  Ref<Transform> slot;
  Ref<Transform> zhiJia;  // the nail picture
  CallbackList<> finEvent;

  void AnimPlay(SceneObject* targetGO) override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  void Spin(int quarter);
};

// Two blades that open and close once per snip, optionally leaving a copy of a template.
class JianDaoCtrl : public Component {
 public:
  Ref<Transform> item1, item2;  // blade 2 takes blade 1's angle negated
  Ref<SceneObject> prefab;      // copied under export at each snip, when set
  Ref<Transform> exportParent;
  float time = 0.5f;
  Vec3 angle1{0, 0, 14};  // open
  Vec3 angle2{0, 0, -6};  // closed

  void AnimPlay() { Anim1Time(); }
  void Anim1Time();
  void AnimLoopPlay();
  void AnimLoopStop();
  void TestAnim1() { SetAngle(angle1); }
  void TestAnim2() { SetAngle(angle2); }

  static void Register();

 private:
  void SetAngle(Vec3 a);
  Tween Turn(Vec3 a, float seconds);
};
