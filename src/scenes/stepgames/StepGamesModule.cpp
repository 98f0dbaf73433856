/*
 * Gathers the registration of the step game types into one function, so that start-up code needs a
 * single call. Each Register puts a type with its fields and methods into the type registry under
 * a text name. A new step game type needs its own call here.
 */
#include "src/scenes/stepgames/StepGamesModule.h"

#include "src/scenes/stepgames/BanShouLuoSiAnim.h"
#include "src/scenes/stepgames/BanShouLuoSiAnim2.h"
#include "src/scenes/stepgames/DianXianGame.h"
#include "src/scenes/stepgames/JianDaoWithArrowBtn.h"
#include "src/scenes/stepgames/JieXianZhuAnim.h"
#include "src/scenes/stepgames/Lv2DianXianGame.h"
#include "src/scenes/stepgames/Lv2JieXianZhuAnim.h"
#include "src/scenes/stepgames/Lv2QiaoKeLiFangRuAnim.h"
#include "src/scenes/stepgames/Lv2ShuGuiLuoSiAnim.h"
#include "src/scenes/stepgames/Lv2ShuGuiLuoSiAnim2.h"
#include "src/scenes/stepgames/Lv4WangGame.h"
#include "src/scenes/stepgames/UniversalGameManager.h"
#include "src/scenes/stepgames/YouQiTongGame.h"

void RegisterStepGameTypes() {
  // These two fruit types are declared in UniversalGameManager.h, so they have no include of their
  // own.
  Lv2QieShuiGuoItemCtrl::Register();
  Lv2QieShuiGuoCtrl::Register();
  UniversalGameManager::Register();
  Lv4WangBtn::Register();
  Lv4WangItem::Register();
  Lv4WangGame::Register();
  DianXianGame::Register();
  JieXianZhuAnim::Register();
  Lv2DianXianGame::Register();
  Lv2JieXianZhuAnim::Register();
  Lv2QiaoKeLiFangRuAnim::Register();
  BanShouLuoSiAnim::Register();
  BanShouLuoSiAnim2::Register();
  Lv2ShuGuiLuoSiAnim::Register();
  Lv2ShuGuiLuoSiAnim2::Register();
  RegisterStrokeTypes();
  // Covers YouQiItem and YouQiTongGame, which register together.
  RegisterPaintBucketTypes();
}
