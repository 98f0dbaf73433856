#pragma once
#include <vector>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"
#include "src/core/TeachFreeze.h"

class ZiMuItem;

// Letter bubbles: a bubble drifts in every 1.5 s; the key of its letter pops every bubble with that
// letter and sends its butterfly to the pet. Ten pops win.
class PaoPaoGameManager : public Component {
 public:
  std::vector<Ref<Transform>> startPosArray;
  Ref<ZiMuItem> ziMuPrefab;
  Ref<Transform> endPos;
  std::vector<Ref<Button>> btns;  // key i stands for letter i
  Ref<Transform> petPos;
  Ref<Transform> paoPaoParent;
  bool isPlaying = false;
  int score = 0;
  CallbackList<> finEvent;

  static constexpr int kScoreMax = 10;
  static constexpr float kShootEvery = 1.5f;
  static constexpr float kTeachAfter = 4.5f;
  static constexpr float kTeachScale = 0.0001f;

  void OnFrame() override;
  void OnDestroyed() override;
  void Init();
  void Clear();
  void Play();
  void ShootItem();
  void BtnClick(int btnKey);
  void AddScore();
  void HuDieAnim(Transform* huDieTran);
  void Finish();

  static void Register();

 private:
  std::vector<ZiMuItem*> Bubbles() const;
  bool noStartWarned_ = false;
  TeachFreeze freeze_{kTeachScale};
};

// A bubble with a letter and a butterfly.
class ZiMuItem : public Component {
 public:
  int index = 0;
  std::vector<Ref<Transform>> ziMuArray;  // the 26 letter pictures
  std::vector<Ref<Transform>> huDieArray;
  std::vector<Ref<Transform>> hideArray;  // hidden when it pops
  Ref<Transform> huDie;
  bool isFinish = false;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Init();
  void BtnClick(int btnKey);
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};

// Shows its object with a pop sound, for the scene to bind.
class PaoPaoItem : public Component {
 public:
  void AnimPlay();
  void AnimStop() {}

  static void Register();
};
