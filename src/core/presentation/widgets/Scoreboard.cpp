/*
 * Hands one number and one step time to two wheels, dividing the number and multiplying the time
 * by ten for the tens wheel. A wheel that is not set is skipped.
 */
#include "src/core/presentation/widgets/Scoreboard.h"

void Scoreboard::SetSpentTimeWith1Num(float newValue) {
  spentTimeWith1Num = newValue;
  if (scoreboardItem0) scoreboardItem0->spentTimeWith1Num = newValue;
  // Thirty unit steps of 0.1 take 3 seconds, as do three tens steps of 1.
  if (scoreboardItem1) scoreboardItem1->spentTimeWith1Num = newValue * 10;
}

void Scoreboard::ToNum(int newValue) {
  if (scoreboardItem0) scoreboardItem0->ToTotalNum(newValue, 0);
  // Integer division drops the units: 37 sends 3 here.
  if (scoreboardItem1) scoreboardItem1->ToTotalNum(newValue / 10, 0);
}

void Scoreboard::Register() {
  TypeRegistry::Get()
      .ComponentType<Scoreboard>("Scoreboard")
      .Field("scoreboardItem0", &Scoreboard::scoreboardItem0)
      .Field("scoreboardItem1", &Scoreboard::scoreboardItem1)
      .Field("spentTimeWith1Num", &Scoreboard::spentTimeWith1Num)
      .Method("SetSpentTimeWith1Num", &Scoreboard::SetSpentTimeWith1Num)
      .Method("ToNum", &Scoreboard::ToNum);
}
