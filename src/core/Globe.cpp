#include "src/core/Globe.h"

void Globe::Reset() {
  screenW = 0;
  screenH = 0;
  LV_Num = 0;
  lashenjingtouSound = "拉伸镜头";
}
