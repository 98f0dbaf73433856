#pragma once
#include "src/core/presentation/widgets/ProgressBar.h"

class ProgressBarDisplay;

// The progress bar drawn with a filled image and a head marker travelling between two points; tells
// listeners at most twice a second that its value changed.
class ProgressBar2 : public ProgressBar {
 public:
  Ref<ProgressBarDisplay> display;
  Ref<Transform> headImg;
  Ref<Transform> headImgStartPos;
  Ref<Transform> headImgEndPos;
  CallbackList<> valueChangeEvent;

  void ShowWithZero() override;
  void UpdateValue(float value, float duration) override;
  void Hide(bool check) override;
  using ProgressBar::Show;

  static void Register();

 private:
  Tween headTween_;
};
