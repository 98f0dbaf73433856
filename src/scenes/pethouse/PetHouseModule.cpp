/*
 * Gathers the pet house components into a single call that enters them in the type registry. Each
 * class describes its own name, fields and methods in a static Register, and this list decides
 * which of them are entered. Control simply runs down the list; nothing is kept between the calls
 * here. None of the component classes above registers itself, so a new one needs its include and
 * its line in this list.
 */
#include "src/scenes/pethouse/PetHouseModule.h"

#include "src/scenes/pethouse/BedRoomGameManager.h"
#include "src/scenes/pethouse/BingGanGame.h"
#include "src/scenes/pethouse/BingGanMoveItem.h"
#include "src/scenes/pethouse/BedRoomPetCtrl.h"
#include "src/scenes/pethouse/BedRoomPetItemCtrl.h"
#include "src/scenes/pethouse/CanTingGameManager.h"
#include "src/scenes/pethouse/CanTingPetCtrl.h"
#include "src/scenes/pethouse/ChongMove.h"
#include "src/scenes/pethouse/CanTingPetSelectCtrl.h"
#include "src/scenes/pethouse/FightBugsGame.h"
#include "src/scenes/pethouse/GhostChuiZiAnim.h"
#include "src/scenes/pethouse/GhostGame.h"
#include "src/scenes/pethouse/GhostItemCtrl.h"
#include "src/scenes/pethouse/HuaYuanGameManager.h"
#include "src/scenes/pethouse/HuanYiJianGameManager.h"
#include "src/scenes/pethouse/JianZhiJiaGame.h"
#include "src/scenes/pethouse/LianGeBG.h"
#include "src/scenes/pethouse/LianGeFangGameManager.h"
#include "src/scenes/pethouse/LianGeFangGameManager2.h"
#include "src/scenes/pethouse/LianGePetCtrl.h"
#include "src/scenes/pethouse/Lv5BiaoYanCtrl.h"
#include "src/scenes/pethouse/MapManager2.h"
#include "src/scenes/pethouse/MusicGame.h"
#include "src/scenes/pethouse/MusicItemCtrl.h"
#include "src/scenes/pethouse/NieZiCtrl.h"
#include "src/scenes/pethouse/PaiZhaoGameManager.h"
#include "src/scenes/pethouse/PaoPaoGameManager.h"
#include "src/scenes/pethouse/PetSelectView.h"
#include "src/scenes/pethouse/PetTotalCtrl.h"
#include "src/scenes/pethouse/PinTuGameManager.h"
#include "src/scenes/pethouse/SaoBaAnim.h"
#include "src/scenes/pethouse/ShaoZiFoodInAnim.h"
#include "src/scenes/pethouse/ShaoZiFoodOutAnim.h"
#include "src/scenes/pethouse/ShaoZiManager.h"
#include "src/scenes/pethouse/SmokeGame.h"
#include "src/scenes/pethouse/TanTiaoGame.h"
#include "src/scenes/pethouse/TiaoShengGame.h"
#include "src/scenes/pethouse/UseMicrophone.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"
#include "src/scenes/pethouse/YangGame.h"
#include "src/scenes/pethouse/YangItemCtrl.h"
#include "src/scenes/pethouse/YuShiGameManager.h"

// Has to run before a component from this list is looked up in the registry by its name. Dropping
// a line still compiles, and the lack shows up later, when the type is asked for at run time.
void RegisterPetHouseTypes() {
  MapManager2::Register();
  PetSelectView::Register();
  PetTotalCtrl::Register();
  XiangFaKuangCtrl::Register();
  CanTingPetCtrl::Register();
  CanTingPetSelectCtrl::Register();
  BedRoomGameManager::Register();
  BedRoomPetItemCtrl::Register();
  BedRoomPetCtrl::Register();
  MusicGame::Register();
  MusicItemCtrl::Register();
  SmokeGame::Register();
  GhostGame::Register();
  GhostItemCtrl::Register();
  GhostChuiZiAnim::Register();
  YangGame::Register();
  YangItemCtrl::Register();
  HuaYuanGameManager::Register();
  // Comes before ZiMuItem although it describes a field that refers to one, just as MusicGame
  // comes before MusicItemCtrl, the component it looks for on its notes. Related types stand
  // together for the reader.
  PaoPaoGameManager::Register();
  // This type and PaoPaoItem are declared in PaoPaoGameManager.h, so they have no include of their
  // own. Removing that include breaks three calls, not one.
  ZiMuItem::Register();
  PaoPaoItem::Register();
  BingGanGame::Register();
  BingGanMoveItem::Register();
  BingGanDisplay::Register();
  TiaoShengGame::Register();
  TanTiaoGame::Register();
  QiQiuItem::Register();
  FightBugsGame::Register();
  FightBugItemCtrl::Register();
  JianZhiJiaGame::Register();
  ZhiJiaJianAnim::Register();
  JianDaoCtrl::Register();
  YuShiGameManager::Register();
  PetShowerCtrl::Register();
  YuShiPaoPaoAnim::Register();
  PinTuGameManager::Register();
  PinTuItemFindAnim::Register();
  SaoBaAnim::Register();
  ShaoZiManager::Register();
  ShaoZiFoodInAnim::Register();
  ShaoZiFoodOutAnim::Register();
  NieZiCtrl::Register();
  ChongMove::Register();
  CanTingGameManager::Register();
  DaoGouLiangAnim::Register();
  CanTingJianXingXingGame::Register();
  LianGeFangGameManager::Register();
  LianGePetCtrl::Register();
  LianGeBG::Register();
  UseMicrophone::Register();
  LianGeFangGameManager2::Register();
  Lv5BiaoYanCtrl::Register();
  Lv5FlashCtrl::Register();
  PaiZhaoGameManager::Register();
  HuanYiJianGameManager::Register();
  HuanYiJianPetAnim::Register();
}
