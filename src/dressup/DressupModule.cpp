/*
 * Puts the dress-up types into the engine's type registry, which ties each type's name to its
 * class and bound members. InstallDressup is the way in: it passes a run-once check, then calls
 * the Register functions one after another, with the photo types grouped in a helper near the end.
 * No state is kept here, as the record of having run lives in the registry. A new dress-up type
 * needs its header among the includes and its Register call below the check.
 */
#include "src/dressup/DressupModule.h"

#include "engine/reflect/TypeRegistry.h"
#include "src/dressup/BasicGridAdapter.h"
#include "src/dressup/BrushChangeImage.h"
#include "src/dressup/ChangeDisplayManager.h"
#include "src/dressup/Class1Btn.h"
#include "src/dressup/Class1GridAdapterItem.h"
#include "src/dressup/Class2Btn.h"
#include "src/dressup/Class2GridAdapterItem.h"
#include "src/dressup/DisplayWithSS.h"
#include "src/dressup/DressClass1Manager.h"
#include "src/dressup/DressClass2Manager.h"
#include "src/dressup/DressModelManager.h"
#include "src/dressup/DressUpClass1BtnClick.h"
#include "src/dressup/DressUpClass2BtnClick.h"
#include "src/dressup/DressUpDataItem.h"
#include "src/dressup/DressUpEntityCtrl.h"
#include "src/dressup/DressUpEvent.h"
#include "src/dressup/DressUpFinishBtn.h"
#include "src/dressup/DressUpFinishCheck.h"
#include "src/dressup/DressUpGameController.h"
#include "src/dressup/DressUpManagerBase.h"
#include "src/dressup/DressUpSystemCreate2.h"
#include "src/dressup/DressUpUseToolAnim.h"
#include "src/dressup/HuaBiGame.h"
#include "src/dressup/HuaBuItem.h"
#include "src/dressup/ImageChange.h"
#include "src/dressup/ImageChange2.h"
#include "src/dressup/ImageChangeManager.h"
#include "src/dressup/LinkMenuCtrl.h"
#include "src/dressup/List1GridAdapter.h"
#include "src/dressup/ModelScaleController.h"
#include "src/dressup/MulImageChangeCreater.h"
#include "src/dressup/MutuallyExclusiveDressUpItem.h"
#include "src/dressup/MyScreenShotEventBase.h"
#include "src/dressup/MyValidationCanvas.h"
#include "src/dressup/NotInPhoto.h"
#include "src/dressup/RewardBtn.h"
#include "src/dressup/ScreenShotBtn.h"
#include "src/dressup/ScreenShotEvent.h"
#include "src/dressup/ScreenShotManager.h"
#include "src/dressup/ScreenShotScale.h"
#include "src/dressup/ScreenShotShowBtn.h"
#include "src/dressup/ScreenshotSound.h"
#include "src/dressup/ScrollViewWithDressUpBtn.h"
#include "src/dressup/TipBtn.h"
#include "src/dressup/TipEnable.h"
#include "src/dressup/TipQuanBtn.h"
#include "src/dressup/UpAndDownBtn.h"
#include "src/dressup/DressClass1.h"
#include "src/dressup/DressClass1Data.h"
#include "src/dressup/DressClass2.h"
#include "src/dressup/DressClass2Data.h"
#include "src/dressup/DressData.h"
#include "src/dressup/DressDataItem.h"
#include "src/dressup/DressDataList.h"
#include "src/dressup/DressType.h"
#include "src/dressup/DressTypeCorrespondence.h"
#include "src/dressup/DressTypeCorrespondenceItem.h"

namespace {

// Reached only through InstallDressup, so these types share its run-once check; a direct call from
// elsewhere in this source would go around it.
void RegisterPhotoTypes() {
  ScreenShotEvent::Register();
  MyScreenShotEventBase::Register();
  DisplayWithSS::Register();
  ScreenShotManager::Register();
  MyValidationCanvas::Register();
  ScreenShotBtn::Register();
  ScreenShotShowBtn::Register();
  ScreenshotSound::Register();
  NotInPhoto::Register();
}

}  // namespace

void InstallDressup() {
  engine::TypeRegistry& r = engine::TypeRegistry::Get();
  // A false answer ends the call before any type is registered, so a repeated install changes
  // nothing. The key must belong to this module alone: a second module using "game.dressup" would
  // be shut out by whichever installed first.
  if (!r.FirstTime("game.dressup")) return;
  // ImageChange goes in ahead of HuaBuItem, whose Register names it as its base type. Keep that
  // order when moving lines.
  ImageChange::Register();
  ImageChangeCompletion::Register();
  ImageChange2::Register();
  ImageChangeManager::Register();
  BrushChangeImage::Register();
  MulImageChangeCreater::Register();
  HuaBuItem::Register();
  HuaBiGame::Register();
  DressUpDataItem::Register();
  // DressUpSystemCreate2 has a vector of these as a field, so the element type is registered
  // before it.
  MutuallyExclusiveDressUpItem::Register();
  DressUpEntityCtrl::Register();
  DressUpSystemCreate2::Register();
  DressUpClass1BtnClick::Register();
  DressUpClass2BtnClick::Register();
  DressUpUseToolAnim::Register();
  DressUpFinishCheck::Register();
  DressUpFinishBtn::Register();
  UpAndDownBtn::Register();
  TipQuanBtn::Register();
  TipEnable::Register();
  TipBtn::Register();
  ChangeDisplayManager::Register();
  ScrollViewWithDressUpBtn::Register();
  LinkMenuCtrl::Register();
  // A free function, since DressType is an enum and cannot carry a static Register. It precedes
  // the records that have a DressType field.
  RegisterDressType();
  // Inner types come before the ones that hold them: this item before its table, then
  // DressDataItem, DressDataList and DressData in the same way.
  DressTypeCorrespondenceItem::Register();
  DressTypeCorrespondence::Register();
  DressDataItem::Register();
  DressDataList::Register();
  DressData::Register();
  DressClass1::Register();
  DressClass1Data::Register();
  DressClass2::Register();
  DressClass2Data::Register();
  DressUpEvent::Register();
  DressUpManagerBase::Register();
  Class1Btn::Register();
  Class2Btn::Register();
  Class1GridAdapterItem::Register();
  Class2GridAdapterItem::Register();
  List1GridAdapter::Register();
  BasicGridAdapter::Register();
  DressClass1Manager::Register();
  DressClass2Manager::Register();
  DressModelManager::Register();
  ModelScaleController::Register();
  DressUpGameController::Register();
  RegisterPhotoTypes();
  ScreenShotScale::Register();
  // The reward lock: a dress-up item or sticker opened by a video from the ad manager.
  RewardBtn::Register();
}
