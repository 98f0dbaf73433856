#pragma once
#include <vector>

#include "src/core/EngineUse.h"

class ArrowOrbitBtn;
class UIMovePath;

// One fruit: for each stroke the child traces its arrow, the knife follows the cut and the fruit
// takes its next look.
class Lv2QieShuiGuoItemCtrl : public Component {
 public:
  std::vector<Ref<ArrowOrbitBtn>> BtnArray;
  std::vector<Ref<UIMovePath>> movePathArray;
  std::vector<Ref<Transform>> DisplayArray;  // one look more than strokes
  int index = 0;
  Ref<Transform> dao;
  Ref<Transform> defPos;
  float animTime = 2;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Play();
  void ShowOne();
  void Finish();

  static void Register();

 private:
  bool Matches();
  bool checked_ = false;
  bool broken_ = false;
};

// The fruits of one part, cut one after another.
class Lv2QieShuiGuoCtrl : public Component {
 public:
  std::vector<Ref<Lv2QieShuiGuoItemCtrl>> itemCtrls;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Play();
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  bool chained_ = false;
};

// Four parts with a fade through black between them, then the victory view.
class UniversalGameManager : public Component {
 public:
  Ref<Lv2QieShuiGuoCtrl> part1Ctrl, part2Ctrl, part3Ctrl, part4Ctrl;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Play();
  void Part2Start() { PartStart(2); }
  void Part3Start() { PartStart(3); }
  void Part4Start() { PartStart(4); }
  void Finish();

  static void Register();

 private:
  Lv2QieShuiGuoCtrl* Part(int n) const;
  void PartStart(int n);
};
