#pragma once
#include <vector>

#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

class UIInteractiveItem;

// Runs the steps on its object and below, one after another, and finishes after the last
// (success sound and star, done mark, fade-in, as its options ask).
class UIInteractiveManager : public Component {
 public:
  bool AutoPlayFirst = true;
  bool HideWhenStart = false;
  bool effectWhenFinish = false;
  bool MarkWhenFinish = false;
  bool MarkWhenCall = false;
  Ref<Transform> mark;
  bool ShowWhenFinish = false;
  bool ShakeWhenDisable2 = true;
  std::vector<Ref<UIInteractiveItem>> items;
  int currentIndex = -1;
  CallbackList<> StartEvent;
  Tween tweener;
  bool isFinish = false;

  bool UseMark() const { return MarkWhenFinish || MarkWhenCall; }
  bool isPlaying() const { return currentIndex != -1 && currentIndex < static_cast<int>(items.size()); }
  // The running step, or none.
  UIInteractiveItem* CurrentItem() const;

  void Play();
  void PlayNext();
  void Finish();
  void ShowMark();
  void ShowMark(Vec3 startPos);
  void Punch(float delay);
  void Stop();

  void OnFirstFrame() override;

  static void Register();

 private:
  void IdleTap();
  void ActivateMarkLater();
};
