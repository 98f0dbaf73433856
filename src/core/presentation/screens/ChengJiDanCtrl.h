#pragma once
#include <functional>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "src/core/EngineUse.h"

// The scripted report card: the score counts up while the row at index 5 climbs the ranking to the
// top, then particles and the small-success sound.
class ChengJiDanCtrl : public Component {
 public:
  // The rows; items[5] is the one that climbs, wherever it has moved.
  std::vector<Ref<Transform>> items;
  // The rank labels of the rows.
  std::vector<Ref<Text>> Rankings;
  Ref<Text> scoreTxt;
  int score = 1000;
  int scoreStart = 0;
  int scoreNew = 0;
  double scoreChangeStartTime = 0;
  float scoreChangeSpendTime = 0;
  std::vector<Ref<ParticleSystem>> liZiArray;
  CallbackList<> finEvent;

  // The long card (the row climbs to the top in 7.5 s, finEvent at 10 s) and the short one (three
  // places in 4.5 s, finEvent at 7 s).
  void Play();
  void Play2();
  // Swaps the labels of two rows and moves the rows to each other's places over 1 s.
  void ChangePos(int itemIndex1, int itemIndex2);
  void Finish() { finEvent.Invoke(); }
  void Test();

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();

 private:
  struct Step {
    float time;
    int climbTo;  // the row that swaps with row 5; -1 none
    int score;    // the score counted to over 1.5 s; -1 none
  };
  void RunScript(const std::vector<Step>& steps, float particlesAt);
  void ScoreChange(int value, float seconds);
  void Particles(bool play);
  // Runs action after delay while the card lives.
  void Later(float delay, std::function<void(ChengJiDanCtrl&)> action);
  bool loggedBadIndex_ = false;
};
