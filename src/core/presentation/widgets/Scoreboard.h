#pragma once
#include "src/core/presentation/widgets/ScoreboardItem.h"

// A two-wheel odometer: units and tens roll together and end together.
class Scoreboard : public Component {
 public:
  Ref<ScoreboardItem> scoreboardItem0;  // units
  Ref<ScoreboardItem> scoreboardItem1;  // tens
  float spentTimeWith1Num = 0.1f;

  // The units wheel steps in newValue, the tens wheel ten times slower.
  void SetSpentTimeWith1Num(float newValue);
  // Both wheels end after newValue * spentTimeWith1Num.
  void ToNum(int newValue);

  // Before any bar holding the board starts, so the bar's own step time wins.
  void OnCreated() override { SetSpentTimeWith1Num(spentTimeWith1Num); }

  static void Register();
};
