#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"
#include "src/core/Singleton.h"
#include "src/core/TeachFreeze.h"

// A lane button: a press raises click, which the items in their window listen to.
class Lv4WangBtn : public Component {
 public:
  CallbackList<> click;

  // One action added to click: pending for its first 0.2 s, then listening.
  struct ClickAction {
    ListenerId id = 0;
    bool removed = false;
  };

  void OnCreated() override;
  void Touch();
  // Hops, and listens with the action 0.2 s later.
  std::shared_ptr<ClickAction> AddClickAction(std::function<void()> action, const Object* owner);
  void RemoveClickAction(const std::shared_ptr<ClickAction>& action);

  static void Register();
};

// One cue item gliding down its lane.
class Lv4WangItem : public Component {
 public:
  float moveTime = 3;
  Ref<Transform> StartPos, EndPos;
  Ref<Lv4WangBtn> wangBtn;
  bool isLeft = true;
  bool isClick = false;

  void Move();
  void EnableClick();
  void Click();

  static void Register();

 private:
  void Arrive();
  void StopListening();
  Tween move_, grow_;
  std::shared_ptr<Lv4WangBtn::ClickAction> listening_;
};

// The two-lane hula-hoop game: presses in time keep the hoops going; fifteen hits fill the bar.
class Lv4WangGame : public Singleton<Lv4WangGame> {
 public:
  float moveTime = 3;
  Ref<SceneObject> prefabLeft, prefabRight;
  Ref<Transform> line1StartPos, line1EndPos, line2StartPos, line2EndPos;
  Ref<Lv4WangBtn> leftBtn, rightBtn;
  Ref<Transform> leftBall, rightBall;
  int score = 0;
  int scoreMax = 15;
  Ref<Transform> teachPos;
  Ref<Transform> itemParent;
  std::vector<Ref<Transform>> successEffectArray;
  Ref<Transform> falureEffect;
  Ref<Transform> markLeftStartPos, markRightStartPos, markEndPos;
  Ref<Transform> msgStartPos, msgEndPos;
  Ref<Transform> handRotateSlot;
  Ref<Transform> leftHand, rightHand, leftHandPos, rightHandPos;
  float lastCreateTime = 0;
  float intervalTime = 1.5f;
  bool isTeaching = false;
  bool isPlaying = false;
  // Raised once the game has stopped at its end, for the scene's cue.
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void Show();
  void Play();
  void TeachGuideShow();
  void CreateLeftItem();
  void CreateRightItem();
  void AddScoreLeft();
  void AddScoreRight();
  void AddScore();
  void MissScore();
  void Finish();
  void GameStop();

  static void Register();

 private:
  void CreateItem(SceneObject* prefab, Transform* from, Transform* to, Lv4WangBtn* btn, bool left);
  void Reach(Transform* hand, Transform* pos, Transform* starFrom);
  void FloatWord(Transform* prefab);
  void EndTeaching();
  Tween leftSpin_, rightSpin_;
  bool loggedNoPraise_ = false;
  TeachFreeze freeze_{0.0001f};  // the tutorial's cue waits for the left button
};
