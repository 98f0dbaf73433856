/*
 * Registers the scene types with the type registry and connects hooks between subsystems that
 * would otherwise need to know each other. InstallScenes is the single entry: it passes a
 * first-time guard, registers the shared animation types, then runs the grouped helpers, and
 * finally gives the publishing side its scene-change query. The hooks hold no level object; they
 * look up the current instance whenever they are called.
 */
#include "src/scenes/ScenesModule.h"

#include "engine/reflect/TypeRegistry.h"
#include "src/core/presentation/anim/SC_shakeCamera.h"
#include "src/core/presentation/anim/ScaleController.h"
#include "src/core/presentation/anim/UIMovePath.h"
#include "src/core/presentation/anim/UIMovePathAutoLoop.h"
#include "src/publishing/ShellPeers.h"
#include "src/scenes/BackBtnAction.h"
#include "src/scenes/ButtonItem.h"
#include "src/scenes/ButtonPackage.h"
#include "src/scenes/GameSceneRunManager.h"
#include "src/scenes/LoadingBarDisplay.h"
#include "src/scenes/MapManager.h"
#include "src/scenes/MapSceneTemplate.h"
#include "src/scenes/MyChangeLanguageButton.h"
#include "src/scenes/MySceneLoader.h"
#include "src/scenes/PathMovementItem.h"
#include "src/scenes/ReloadScene.h"
#include "src/scenes/SceneChangeCtrl.h"
#include "src/scenes/StartSceneAnim.h"
#include "src/scenes/StartSceneTemplate.h"
#include "src/scenes/TitleDisplay.h"
#include "src/scenes/VictoryView.h"
#include "src/scenes/VictoryViewCtrl.h"
#include "src/scenes/closedemo.h"
#include "src/scenes/pethouse/PetHouseModule.h"
#include "src/scenes/stepgames/Collider_.h"
#include "src/scenes/stepgames/Collider_point.h"
#include "src/scenes/stepgames/DestroyByContact.h"
#include "src/scenes/stepgames/StepGamesModule.h"
#include "src/interaction/lists/DragBtnSwitch.h"
#include "src/scenes/story/ClickRock.h"
#include "src/scenes/story/DiTu.h"
#include "src/scenes/story/DragImage.h"
#include "src/scenes/story/DragImage_lv2.h"
#include "src/scenes/story/DragImage_lv5.h"
#include "src/scenes/story/DragImage_lv6.h"
#include "src/scenes/story/DropImage.h"
#include "src/scenes/story/DropImage_lv2.h"
#include "src/scenes/story/DropImage_lv5.h"
#include "src/scenes/story/KuangRand.h"
#include "src/scenes/story/Piont.h"
#include "src/scenes/story/ClickShiTou.h"
#include "src/scenes/story/DropImage_lv6.h"
#include "src/scenes/story/KaiChang.h"
#include "src/scenes/story/LV1.h"
#include "src/scenes/story/LV2.h"
#include "src/scenes/story/LV3.h"
#include "src/scenes/story/OperatingArmCtrl.h"
#include "src/scenes/story/PuzzleCtrl.h"
#include "src/scenes/story/PuzzleItem.h"
#include "src/scenes/story/PuzzleItemCreater.h"
#include "src/scenes/story/PuzzleStartArea.h"
#include "src/scenes/story/TrashCan.h"
#include "src/scenes/story/LV5.h"
#include "src/scenes/story/Move_Enemy.h"
#include "src/scenes/story/Move_Yun.h"
#include "src/scenes/story/LV4.h"
#include "src/scenes/story/LV7.h"
#include "src/scenes/story/LV6.h"
#include "src/scenes/story/LV8.h"

namespace {

void RegisterLoaderTypes() {
  MySceneLoader::Register();
  LoadingBarDisplay::Register();
}

// These types change scenes by different routes: SceneChangeCtrl goes through MySceneLoader, while
// ReloadScene uses SceneTransition directly.
void RegisterNavigationTypes() {
  SceneChangeCtrl::Register();
  ReloadScene::Register();
  GameSceneRunManager::Register();
  closedemo::Register();
  // The back key's and the language button's actions load scenes.
  BackBtnAction::Register();
  MyChangeLanguageButton::Register();
}

// PathMovementItem has a field referring to a UIMovePath, a type InstallScenes registers before
// calling this.
void RegisterStartAndMapTypes() {
  TitleDisplay::Register();
  StartSceneTemplate::Register();
  StartSceneAnim::Register();
  MapSceneTemplate::Register();
  PathMovementItem::Register();
  MapManager::Register();
}

void RegisterLevelEndTypes() {
  VictoryView::Register();
  VictoryViewCtrl::Register();
  ButtonItem::Register();
  ButtonPackage::Register();
}

// Besides registering the story types, this installs the hooks that tie LV1, LV4 and LV7 to shared
// components. It relies on InstallScenes' guard to run once, since the bubble sources are added
// rather than assigned.
void RegisterStoryTypes() {
  LV1::Register();
  LV2::Register();
  LV3::Register();
  PuzzleCtrl::Register();
  PuzzleItem::Register();
  PuzzleItemCreater::Register();
  PuzzleStartArea::Register();
  OperatingArmCtrl::Register();
  TrashCan::Register();
  DestroyByContact::Register();
  LV5::Register();
  LV6::Register();
  LV8::Register();
  DragImage::Register();
  DragImage_lv2::Register();
  DragImage_lv5::Register();
  DragImage_lv6::Register();
  DropImage::Register();
  DropImage_lv6::Register();
  DropImage_lv2::Register();
  DropImage_lv5::Register();
  KuangRand::Register();
  Piont::Register();
  ClickShiTou::Register();
  ClickRock::Register();
  KaiChang::Register();
  DiTu::Register();
  Move_Enemy::Register();
  Move_Yun::Register();
  // Lets DragBtnSwitch clear LV1's finished flag without naming LV1 itself. The instance is looked
  // up at each call, so without a live LV1 the hook does nothing.
  DragBtnSwitch::onClickReopensLevel = [] {
    if (LV1* lv = LV1::instance.Get()) lv->isfinish = false;
  };
  Collider_::Register();
  Collider_point::Register();
  LV4::Register();
  LV7::Register();
  // Gives null both when no LV4 stands and when its xiangfakuang is unset, so a null result does
  // not tell whether the level is present.
  ScaleController::AddBubbleSource([]() -> SceneObject* {
    LV4* lv = LV4::instance.Get();
    return lv ? lv->xiangfakuang.Get() : nullptr;
  });
  // The same lookup for LV7, added as a separate source so that each level answers only for its
  // own object.
  ScaleController::AddBubbleSource([]() -> SceneObject* {
    LV7* lv = LV7::instance.Get();
    return lv ? lv->xiangfakuang.Get() : nullptr;
  });
}

}  // namespace

void InstallScenes() {
  TypeRegistry& r = TypeRegistry::Get();
  // A repeated call with this key returns before anything is registered and before any hook is
  // installed again. The key must therefore stay unique to this module, or its whole setup would
  // be skipped.
  if (!r.FirstTime("game.scenes")) return;
  // The zoom, camera shake and waypoint path stand in the core framework; the scenes (the map) need them first.
  ScaleController::Register();
  SC_shakeCamera::Register();
  // Registered ahead of PathMovementItem, whose movePath field refers to this type.
  UIMovePath::Register();
  UIMovePathAutoLoop::Register();
  RegisterLoaderTypes();
  RegisterNavigationTypes();
  RegisterStartAndMapTypes();
  RegisterLevelEndTypes();
  RegisterStoryTypes();
  RegisterPetHouseTypes();
  RegisterStepGameTypes();
  // The publishing side asks through this hook the same question SceneChangeCtrl asks directly, so
  // both refuse on the same condition. The lambda captures nothing and so depends on no object's
  // lifetime.
  ShellPeers::Get().sceneChangeUnderWay = [] { return MySceneLoader::ChangeUnderWay(); };
}
