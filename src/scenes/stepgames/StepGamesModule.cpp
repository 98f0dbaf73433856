#include "src/scenes/stepgames/StepGamesModule.h"

#include "src/scenes/stepgames/DianXianGame.h"
#include "src/scenes/stepgames/JianDaoWithArrowBtn.h"
#include "src/scenes/stepgames/LuoSiAnim.h"
#include "src/scenes/stepgames/Lv4WangGame.h"
#include "src/scenes/stepgames/UniversalGameManager.h"
#include "src/scenes/stepgames/YouQiTongGame.h"

void RegisterStepGameTypes() {
  Lv2QieShuiGuoItemCtrl::Register();
  Lv2QieShuiGuoCtrl::Register();
  UniversalGameManager::Register();
  Lv4WangBtn::Register();
  Lv4WangItem::Register();
  Lv4WangGame::Register();
  RegisterWiringTypes();
  RegisterScrewTypes();
  RegisterStrokeTypes();
  RegisterPaintBucketTypes();
}
