#pragma once
#include <array>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "src/core/Singleton.h"

class BingGanMoveItem;
class CanTingPetSelectCtrl;

// The biscuit shell game: a treat shown under one of three covers, the covers shuffled four times,
// one guess a turn. Five right guesses win.
class BingGanGame : public Singleton<BingGanGame> {
 public:
  std::vector<Ref<Transform>> items;     // the covers, each with a BingGanMoveItem
  std::vector<Ref<Transform>> posArray;  // the cover places
  // Entry i of an arrangement is the place of cover i.
  std::vector<int> array1{0, 1, 2}, array2{0, 2, 1}, array3{1, 0, 2}, array4{1, 2, 0}, array5{2, 0, 1},
      array6{2, 1, 0};
  int index = 0;
  float moveTime = 0.7f;
  Ref<CanTingPetSelectCtrl> canTingPetSelectCtrl;
  Ref<ParticleSystem> liZi;
  bool isPlaying = false;
  int score = 0;
  CallbackList<> finEvent;

  static constexpr int kScoreMax = 5;
  static constexpr int kMoves = 4;

  void OnCreated() override;
  void Init();
  // One turn.
  void Play();
  void RandomMove1Time();
  void OneBtnClick();
  void AddScore();
  void Fail1Time();
  void Standby();
  void Finish();

  static void Register();

 private:
  const std::vector<int>& Arrangement(int i) const;
  std::vector<BingGanMoveItem*> Covers() const;
};
