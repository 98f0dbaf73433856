#include "src/scenes/ScenesModule.h"

#include "engine/host/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "src/core/presentation/anim/MotionTypes.h"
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
#include "src/core/presentation/anim/ScaleController.h"
#include "src/scenes/stepgames/Collider_.h"
#include "src/scenes/stepgames/Collider_point.h"
#include "src/scenes/stepgames/DestroyByContact.h"
#include "src/scenes/stepgames/StepGamesModule.h"
#include "src/interaction/DragBtnSwitch.h"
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

void RegisterLoaderTypes(TypeRegistry& r) {
  auto loader = r.ComponentType<MySceneLoader>("MySceneLoader");
  loader.Field("loadStartEvent", &MySceneLoader::loadStartEvent)
      .Field("yuanSheng", &MySceneLoader::yuanSheng)
      .Field("tongYong", &MySceneLoader::tongYong)
      .Field("LoadingScreen", &MySceneLoader::LoadingScreen)
      .Field("FadeImage", &MySceneLoader::FadeImage)
      .Field("VRMode", &MySceneLoader::VRMode)
      .Field("UseSceneForLoadingScreen", &MySceneLoader::UseSceneForLoadingScreen)
      .Field("LoadingSceneName", &MySceneLoader::LoadingSceneName)
      .Field("FadeInLoadingScreen", &MySceneLoader::FadeInLoadingScreen)
      .Field("FadeOutLoadingScreen", &MySceneLoader::FadeOutLoadingScreen)
      .Field("FadeSeconds", &MySceneLoader::FadeSeconds)
      .Field("MinimumLoadingScreenSeconds", &MySceneLoader::MinimumLoadingScreenSeconds)
      .Field("FadeColor", &MySceneLoader::FadeColor)
      .Field("Progress", &MySceneLoader::Progress)
      .Field("FadingIn", &MySceneLoader::FadingIn)
      .Field("FadingOut", &MySceneLoader::FadingOut)
      .Field("FadeTime", &MySceneLoader::FadeTime)
      .Field("FadeClearColor", &MySceneLoader::FadeClearColor)
      .Field("Loading", &MySceneLoader::Loading)
      .Method("ShowTongYong", &MySceneLoader::ShowTongYong)
      .Method("ShowYuanSheng", &MySceneLoader::ShowYuanSheng)
      .Method("Load", static_cast<void (MySceneLoader::*)(const std::string&)>(&MySceneLoader::Load))
      .Method("Load", static_cast<void (MySceneLoader::*)(int)>(&MySceneLoader::Load))
      .Method("BeginFadeOut", &MySceneLoader::BeginFadeOut)
      .Method("BeginFadeIn", &MySceneLoader::BeginFadeIn)
      .Method("EndFadeIn", &MySceneLoader::EndFadeIn)
      .Method("EndFadeOut", &MySceneLoader::EndFadeOut)
      .Method("SetFadersEnabled", &MySceneLoader::SetFadersEnabled)
      .Method("UpdateCamera", &MySceneLoader::UpdateCamera);
  // Hide is static and may be bound in a scene: whichever loader the binding names, the shared one hides.
  loader.Info()->methods.push_back({"Hide", ArgKind::None, [](Component*, const Variant&) { MySceneLoader::Hide(); }});
  r.ComponentType<LoadingBarDisplay>("LoadingBarDisplay")
      .Field("fill", &LoadingBarDisplay::fill)
      .Field("text", &LoadingBarDisplay::text);
}

void RegisterNavigationTypes(TypeRegistry& r) {
  r.ComponentType<SceneChangeCtrl>("SceneChangeCtrl")
      .Method("ToMap", &SceneChangeCtrl::ToMap)
      .Method("ToStart", &SceneChangeCtrl::ToStart)
      .Method("ToScence", &SceneChangeCtrl::ToScence);
  r.ComponentType<ReloadScene>("ReloadScene").Method("Reload", &ReloadScene::Reload);
  r.ComponentType<GameSceneRunManager>("GameSceneRunManager").Method("Play", &GameSceneRunManager::Play);
  r.ComponentType<closedemo>("closedemo").Method("CloseDemo", &closedemo::CloseDemo);
  // The back key's and the language button's actions load scenes.
  BackBtnAction::Register();
  MyChangeLanguageButton::Register();
}

void RegisterStartAndMapTypes(TypeRegistry& r) {
  r.ComponentType<TitleDisplay>("TitleDisplay")
      .Field("title", &TitleDisplay::title)
      .Field("effect", &TitleDisplay::effect)
      .Field("effect1", &TitleDisplay::effect1)
      .Field("effect3", &TitleDisplay::effect3)
      .Field("effect4", &TitleDisplay::effect4)
      .Field("effect5", &TitleDisplay::effect5)
      .Field("movePos", &TitleDisplay::movePos)
      .Method("Play", &TitleDisplay::Play);
  r.ComponentType<StartSceneTemplate>("StartSceneTemplate")
      .Field("title", &StartSceneTemplate::title)
      .Field("detailView", &StartSceneTemplate::detailView)
      .Field("detailView2", &StartSceneTemplate::detailView2)
      .Field("startBtn", &StartSceneTemplate::startBtn)
      .Field("musicBtn", &StartSceneTemplate::musicBtn)
      .Field("moreBtn", &StartSceneTemplate::moreBtn)
      .Field("StartBtnClickSound", &StartSceneTemplate::StartBtnClickSound)
      .Field("BGMusic", &StartSceneTemplate::BGMusic)
      .Field("EffectPrefab", &StartSceneTemplate::EffectPrefab)
      .Field("EffectAfterShow", &StartSceneTemplate::EffectAfterShow)
      .Field("NextSceneName", &StartSceneTemplate::NextSceneName)
      .Method("DetailDisplay", &StartSceneTemplate::DetailDisplay)
      .Method("TitleDisplay", &StartSceneTemplate::TitleDisplay)
      .Method("StartBtnClick", &StartSceneTemplate::StartBtnClick)
      .Method("ToMap", &StartSceneTemplate::ToMap);
  r.ComponentType<StartSceneAnim>("StartSceneAnim")
      .Field("item1", &StartSceneAnim::item1)
      .Field("item2", &StartSceneAnim::item2)
      .Field("anim1", &StartSceneAnim::anim1)
      .Field("anim2", &StartSceneAnim::anim2)
      .Field("finEvent", &StartSceneAnim::finEvent)
      .Method("Play", &StartSceneAnim::Play)
      .Method("Finish", &StartSceneAnim::Finish);
  r.ComponentType<MapSceneTemplate>("MapSceneTemplate")
      .Field("targetTran", &MapSceneTemplate::targetTran)
      .Field("buttons", &MapSceneTemplate::buttons)
      .Field("marks", &MapSceneTemplate::marks)
      .Field("playerMark", &MapSceneTemplate::playerMark)
      .Field("viewDisplays", &MapSceneTemplate::viewDisplays)
      .Field("viewItemDisplays", &MapSceneTemplate::viewItemDisplays)
      .Field("EffectGO", &MapSceneTemplate::EffectGO)
      .Field("scrollRect", &MapSceneTemplate::scrollRect)
      .Field("scaleController", &MapSceneTemplate::scaleController)
      .Field("xMin", &MapSceneTemplate::xMin)
      .Field("xMax", &MapSceneTemplate::xMax)
      .Field("yMin", &MapSceneTemplate::yMin)
      .Field("yMax", &MapSceneTemplate::yMax)
      .Field("sceneNames", &MapSceneTemplate::sceneNames)
      .Field("BGMusic", &MapSceneTemplate::BGMusic)
      .Field("autoOpenAllLevel", &MapSceneTemplate::autoOpenAllLevel)
      .Field("LevelBtnIsClicked", &MapSceneTemplate::LevelBtnIsClicked)
      .Field("levelName", &MapSceneTemplate::levelName)
      .Field("buttonPack", &MapSceneTemplate::buttonPack)
      .Field("markPack", &MapSceneTemplate::markPack)
      .Field("scaleValue", &MapSceneTemplate::scaleValue)
      .Method("LoadData", &MapSceneTemplate::LoadData)
      .Method("LevelBtnClick", &MapSceneTemplate::LevelBtnClick)
      .Method("ToLevel", &MapSceneTemplate::ToLevel)
      .Method("AllLevelUnlock", &MapSceneTemplate::AllLevelUnlock)
      .Method("ClearPassedLevel", &MapSceneTemplate::ClearPassedLevel);
  r.ComponentType<PathMovementItem>("PathMovementItem")
      .Field("currentPathIndex", &PathMovementItem::currentPathIndex)
      .Field("pathPackArray", &PathMovementItem::pathPackArray)
      .Field("movePath", &PathMovementItem::movePath)
      .Field("testPosIndex", &PathMovementItem::testPosIndex)
      .Method("MoveTo", &PathMovementItem::MoveTo)
      .Method("MoveTest", &PathMovementItem::MoveTest)
      .Method("MoveToImmediate", &PathMovementItem::MoveToImmediate)
      .Method("Play", &PathMovementItem::Play);
  r.ComponentType<MapManager>("MapManager")
      .Field("btnArray", &MapManager::btnArray)
      .Field("sceneNameArray", &MapManager::sceneNameArray)
      .Field("finEvent", &MapManager::finEvent)
      .Method("ToScene", &MapManager::ToScene)
      .Method("Finish", &MapManager::Finish)
      .Method("Play", &MapManager::Play);
}

void RegisterLevelEndTypes(TypeRegistry& r) {
  r.ComponentType<VictoryView>("VictoryView")
      .Field("particlePack", &VictoryView::particlePack)
      .Field("particles", &VictoryView::particles)
      .Field("nextSceneName", &VictoryView::nextSceneName)
      .Field("nextBtn", &VictoryView::nextBtn)
      .Method("Victory", &VictoryView::Victory)
      .Method("VictoryWithSrceenShotModel", &VictoryView::VictoryWithSrceenShotModel)
      .Method("Stop", &VictoryView::Stop)
      .Method("ToMap", &VictoryView::ToMap)
      .Method("PlaySound", &VictoryView::PlaySound);
  r.ComponentType<VictoryViewCtrl>("VictoryViewCtrl").Method("Show", &VictoryViewCtrl::Show);
  ButtonItem::Register();
  ButtonPackage::Register();
}

void RegisterStoryTypes(TypeRegistry& r) {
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
  DragBtnSwitch::onClickReopensLevel = [] {
    if (LV1* lv = LV1::instance.Get()) lv->isfinish = false;
  };
  r.ComponentType<Collider_>("Collider_")
      .Field("finEvent", &Collider_::finEvent)
      .Method("Play", &Collider_::Play)
      .Method("Finish", &Collider_::Finish);
  r.ComponentType<Collider_point>("Collider_point")
      .Field("finEvent", &Collider_point::finEvent)
      .Method("Play", &Collider_point::Play)
      .Method("Finish", &Collider_point::Finish);
  LV4::Register();
  LV7::Register();
  ScaleController::AddBubbleSource([]() -> SceneObject* {
    LV4* lv = LV4::instance.Get();
    return lv ? lv->xiangfakuang.Get() : nullptr;
  });
  ScaleController::AddBubbleSource([]() -> SceneObject* {
    LV7* lv = LV7::instance.Get();
    return lv ? lv->xiangfakuang.Get() : nullptr;
  });
}

}  // namespace

void InstallScenes() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("game.scenes")) return;
  RegisterMotionTypes();
  RegisterLoaderTypes(r);
  RegisterNavigationTypes(r);
  RegisterStartAndMapTypes(r);
  RegisterLevelEndTypes(r);
  RegisterStoryTypes(r);
  RegisterPetHouseTypes();
  RegisterStepGameTypes();
  ShellPeers::Get().sceneChangeUnderWay = [] { return MySceneLoader::ChangeUnderWay(); };
  Engine::AddStaticReset([] {
    MySceneLoader::ResetStatics();
    GameSceneRunManager::IsFirstClickExitBtn = true;
  });
}
