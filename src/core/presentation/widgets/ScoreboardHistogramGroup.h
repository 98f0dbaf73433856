#pragma once
#include "src/core/presentation/widgets/ScoreboardHistogram.h"

// Two bars that compare two scores; the higher one ranks first, equal scores rank the second first.
class ScoreboardHistogramGroup : public Component {
 public:
  Ref<ScoreboardHistogram> scoreboardHistogram1;
  Ref<ScoreboardHistogram> scoreboardHistogram2;
  // Bars finished since the last ToNum.
  int endCount = 0;

  void ToNum(int value1, int value2);
  void ChildEnd() { ++endCount; }
  void End() {}
  void FunTest() { ToNum(56, 80); }

  void OnFirstFrame() override;

  static void Register();
};
