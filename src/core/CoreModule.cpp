/*
 * Makes the game's core components known to the process-wide TypeRegistry in one pass over their
 * static Register functions. A Register such as BGSoundPlay's hands over a type name, its fields
 * and its callable methods, and creates no component. The calls are grouped by subject and not by
 * dependency: ButtonWithEvent, at the start, names a field of type MyMessage, which is registered
 * only near the end. A new component needs two edits here, its include and its call.
 */
#include "src/core/CoreModule.h"

#include "src/core/AnimArrayPlay.h"
#include "src/core/BGSoundPlay.h"
#include "src/core/ButtonWithEvent.h"
#include "src/core/ChangeScaleScript.h"
#include "src/core/DataInt.h"
#include "src/core/DestroyByTime.h"
#include "src/core/DisplayInEditor.h"
#include "src/core/DisplaySL.h"
#include "src/core/DontDestoryGO.h"
#include "src/core/EditorMarkPos.h"
#include "src/core/EffectShow.h"
#include "src/core/EventProbes.h"
#include "src/core/GameObjectInfo.h"
#include "src/core/GameObjectInfoJson.h"
#include "src/core/GameObjectSL.h"
#include "src/core/Globe.h"
#include "src/core/HideAnim.h"
#include "src/core/Image2SpriteRenderer.h"
#include "src/core/LimitExec.h"
#include "src/core/LoopExec.h"
#include "src/core/MusicBtnScript.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MyButtonSound.h"
#include "src/core/MyGameStart.h"
#include "src/core/MyLanguageEvent.h"
#include "src/core/MyLocalizationGOItem.h"
#include "src/core/MyLocalizationImageItem.h"
#include "src/core/MyLocalizationItemBase.h"
#include "src/core/MyLocalizationTextItem.h"
#include "src/core/MyMessage.h"
#include "src/core/PlayBGMusic.h"
#include "src/core/PointerDown.h"
#include "src/core/PointerEnter.h"
#include "src/core/PositionZ20.h"
#include "src/core/PrefabCreater.h"
#include "src/core/SaveData.h"
#include "src/core/ScreenWH.h"
#include "src/core/TestLine.h"
#include "src/core/TestTouchBtn.h"
#include "src/core/Texture2DSL.h"
#include "src/core/presentation/adapt/BangScreenView.h"
#include "src/core/presentation/adapt/BangScreenView2.h"
#include "src/core/presentation/adapt/LiuHaiSuoJin.h"
#include "src/core/presentation/adapt/UIMargin.h"
#include "src/core/presentation/adapt/UIScaleWithScreen.h"
#include "src/core/presentation/anim/ItemFadeChange.h"
#include "src/core/presentation/anim/ItemShowAnim.h"
#include "src/core/presentation/anim/MoveItemAnim.h"
#include "src/core/presentation/anim/UIAnimBase.h"
#include "src/core/presentation/anim/UIBGLoopMoveBack.h"
#include "src/core/presentation/anim/UIFadeAnim.h"
#include "src/core/presentation/anim/UIFlowWord.h"
#include "src/core/presentation/anim/UIFrameAnim.h"
#include "src/core/presentation/anim/UIJumpAnim.h"
#include "src/core/presentation/anim/UILoopRotateAnim.h"
#include "src/core/presentation/anim/UIMoveAnim.h"
#include "src/core/presentation/anim/UIMoveAnim2.h"
#include "src/core/presentation/anim/UIPunchRotationAnim.h"
#include "src/core/presentation/anim/UIRotate.h"
#include "src/core/presentation/anim/UIScaleAnim.h"
#include "src/core/presentation/anim/UIimageShowAndFade.h"
#include "src/core/presentation/buttons/ButtonGroupLock.h"
#include "src/core/presentation/buttons/FullScreenNextBtn.h"
#include "src/core/presentation/buttons/GroupBtn.h"
#include "src/core/presentation/buttons/MyButtonClickAnim.h"
#include "src/core/presentation/buttons/MyButtonClickAnimAD.h"
#include "src/core/presentation/decor/AnimBG.h"
#include "src/core/presentation/decor/Animi.h"
#include "src/core/presentation/decor/AwakeStartPos.h"
#include "src/core/presentation/decor/BlenderAnim.h"
#include "src/core/presentation/decor/Canvas_Animi.h"
#include "src/core/presentation/decor/CharacterSampleAnim_idle.h"
#include "src/core/presentation/decor/Click_Animi.h"
#include "src/core/presentation/decor/Cloud2DMoveAnim.h"
#include "src/core/presentation/decor/EyeFollowMouse.h"
#include "src/core/presentation/decor/EyeWinkAnim.h"
#include "src/core/presentation/decor/LinYuShuiZhuAnim.h"
#include "src/core/presentation/decor/LoopDisplayItem.h"
#include "src/core/presentation/decor/MySpriteTail.h"
#include "src/core/presentation/decor/RanomMove.h"
#include "src/core/presentation/decor/SWSimpleCameraFollow.h"
#include "src/core/presentation/decor/Scale_Enemy.h"
#include "src/core/presentation/decor/Scale_animi.h"
#include "src/core/presentation/decor/ShuiZhuMove.h"
#include "src/core/presentation/decor/SpriteRendererShowHide.h"
#include "src/core/presentation/decor/ZhaYan.h"
#include "src/core/presentation/decor/pingpang.h"
#include "src/core/presentation/decor/xiangfakuangRand.h"
#include "src/core/presentation/display/ItemInfo.h"
#include "src/core/presentation/display/UIView.h"
#include "src/core/presentation/display/ViewController.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItem.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/core/presentation/display/WaitView.h"
#include "src/core/presentation/effects/BtnClickEffect.h"
#include "src/core/presentation/effects/DisplayWithSmoke.h"
#include "src/core/presentation/effects/HuangGuanJinDu.h"
#include "src/core/presentation/effects/ItemSelectEffectBG.h"
#include "src/core/presentation/effects/ItemSelectEffectBG2.h"
#include "src/core/presentation/effects/ItemSelectEffectBtn.h"
#include "src/core/presentation/effects/MarkDisplayEffect.h"
#include "src/core/presentation/effects/MarkDisplayEffect2.h"
#include "src/core/presentation/effects/SmokeOcclude.h"
#include "src/core/presentation/effects/WordFlowEffect.h"
#include "src/core/presentation/effects/WordFlowEffectManager.h"
#include "src/core/presentation/particles/DIYParticle.h"
#include "src/core/presentation/particles/PL_RandomRotate.h"
#include "src/core/presentation/particles/PSScale.h"
#include "src/core/presentation/particles/ParticleAutoStart.h"
#include "src/core/presentation/particles/ParticleGuide.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/particles/STypeParticle.h"
#include "src/core/presentation/particles/STypeParticleArray.h"
#include "src/core/presentation/screens/BlackViewTransition.h"
#include "src/core/presentation/screens/ChengJiDanCtrl.h"
#include "src/core/presentation/screens/ComicShow.h"
#include "src/core/presentation/screens/MyScreenShowCtrl.h"
#include "src/core/presentation/screens/PlotDialogueDisplayCreater.h"
#include "src/core/presentation/screens/SingleComic.h"
#include "src/core/presentation/screens/SlideProjector.h"
#include "src/core/presentation/widgets/ClockCtrl.h"
#include "src/core/presentation/widgets/CountDown.h"
#include "src/core/presentation/widgets/CountDown2.h"
#include "src/core/presentation/widgets/GoldCoinManager.h"
#include "src/core/presentation/widgets/ItemDisplayInOrder.h"
#include "src/core/presentation/widgets/ItemDisplayInOrderAuto.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/core/presentation/widgets/ProgressBar2.h"
#include "src/core/presentation/widgets/ProgressBarAnim.h"
#include "src/core/presentation/widgets/ProgressBarDisplay.h"
#include "src/core/presentation/widgets/SampleScrollView.h"
#include "src/core/presentation/widgets/SampleScrollView2.h"
#include "src/core/presentation/widgets/SampleScrollViewCreater.h"
#include "src/core/presentation/widgets/Scoreboard.h"
#include "src/core/presentation/widgets/ScoreboardHistogram.h"
#include "src/core/presentation/widgets/ScoreboardHistogramGroup.h"
#include "src/core/presentation/widgets/ScoreboardItem.h"
#include "src/core/presentation/widgets/ScrollRectTable.h"
#include "src/core/presentation/widgets/ScrollRectTableItem.h"
#include "src/core/presentation/widgets/SliderFiller.h"

// InstallEverything runs this after the engine installers and before interaction, dressup,
// publishing and scenes. Keep that place when adding modules: the components here hold engine
// types such as UIRect and AudioClip in their fields, and the whole sequence has to finish before
// the first engine is made.
void InstallGameCore() {
  // Needed here only for the guard. The Register functions take no argument and fetch the registry
  // themselves through TypeRegistry::Get(), as BGSoundPlay's does, so all of them fill the same
  // one.
  TypeRegistry& r = TypeRegistry::Get();
  // The key stands for this whole install, so another module must not reuse it, or whichever ran
  // second would return here with its types unregistered. The check comes before the first
  // Register, so a repeated call adds nothing a second time.
  if (!r.FirstTime("game.core")) return;
  // The sound facade, the pointer adapters and the button carriers.
  ButtonWithEvent::Register();
  PlayBGMusic::Register();
  // The type, its clip field and its four methods are registered under string names that are
  // separate from the C++ identifiers. Renaming a C++ member alone leaves the registered name as
  // it was, while changing the string cuts off whatever looks the member up by its old name.
  BGSoundPlay::Register();
  MusicBtnScript::Register();
  PointerDown::Register();
  PointerEnter::Register();
  MyButtonSound::Register();

  // The show and hide displays, their records, panels and the view registry.
  ItemInfo::Register();
  // These are plain calls and not self-registering globals. Each call refers to its class, so a
  // linker that takes objects from a static library keeps that class, and registration happens at
  // this point instead of in the unspecified order of static initialisation across source files.
  ViewItem::Register();
  ViewItemDisplay::Register();
  ViewDisplay::Register();
  UIView::Register();
  ViewController::Register();
  WaitView::Register();

  // The particle facade and the particle components.
  ParticleManager::Register();
  // A class left out of this list still compiles, because nothing compares the included headers
  // with the calls. The omission only matters at run time, when the type is looked up by name.
  ParticleAutoStart::Register();
  PL_RandomRotate::Register();
  PSScale::Register();
  ParticleGuide::Register();
  DIYParticle::Register();
  STypeParticle::Register();
  STypeParticleArray::Register();

  // The UI tween components.
  UIAnimBase::Register();
  UIJumpAnim::Register();
  UIFadeAnim::Register();
  UIMoveAnim::Register();
  // A numbered variant is a type of its own with its own call, and registering UIMoveAnim does not
  // cover it. The same goes for pairs further down, such as CountDown and CountDown2, so removing
  // one of a pair must leave the other's call in place.
  UIMoveAnim2::Register();
  UIScaleAnim::Register();
  UIRotate::Register();
  UILoopRotateAnim::Register();
  UIPunchRotationAnim::Register();
  UIFrameAnim::Register();
  UIFlowWord::Register();
  UIimageShowAndFade::Register();
  UIBGLoopMoveBack::Register();
  MoveItemAnim::Register();
  ItemFadeChange::Register();
  ItemShowAnim::Register();

  // Marks, highlights and word effects.
  MarkDisplayEffect::Register();
  MarkDisplayEffect2::Register();
  HuangGuanJinDu::Register();
  SmokeOcclude::Register();
  DisplayWithSmoke::Register();
  BtnClickEffect::Register();
  ItemSelectEffectBG::Register();
  ItemSelectEffectBG2::Register();
  ItemSelectEffectBtn::Register();
  WordFlowEffectManager::Register();
  WordFlowEffect::Register();

  // Widgets (items in order, timers, coins, score boards) and story screens.
  ItemDisplayInOrder::Register();
  ItemDisplayInOrderAuto::Register();
  CountDown::Register();
  CountDown2::Register();
  ClockCtrl::Register();
  GoldCoinManager::Register();
  // Item types and the types that group them are registered separately, and their sequence varies:
  // ScoreboardItem comes before Scoreboard, while ScrollRectTableItem comes after ScrollRectTable.
  ScoreboardItem::Register();
  Scoreboard::Register();
  ScoreboardHistogram::Register();
  ScoreboardHistogramGroup::Register();
  ChengJiDanCtrl::Register();
  BlackViewTransition::Register();
  MyScreenShowCtrl::Register();
  PlotDialogueDisplayCreater::Register();
  ComicShow::Register();
  SingleComic::Register();
  SlideProjector::Register();

  // Buttons and button groups.
  MyButtonClickAnim::Register();
  MyButtonClickAnimAD::Register();
  // Differs from the call above by one underscore and is a separate class. It has no header of its
  // own name among the includes, so dropping an include that looks unrelated can break this line.
  MyButtonClickAnim_AD::Register();
  GroupBtn::Register();
  ButtonGroupLock::Register();
  FullScreenNextBtn::Register();

  // Screen and notch adaptation.
  BangScreenView::Register();
  BangScreenView2::Register();
  LiuHaiSuoJin::Register();
  UIMargin::Register();
  UIScaleWithScreen::Register();
  // Another class without a header of its own name; it arrives through one of the includes above.
  UIScaleWithScreen2::Register();

  // Scene decorations, sprite animations and followers.
  Animi::Register();
  Scale_animi::Register();
  Canvas_Animi::Register();
  CharacterSampleAnim_idle::Register();
  EyeWinkAnim::Register();
  ZhaYan::Register();
  Scale_Enemy::Register();
  // The class and its header both begin in lower case. The spelling has to match exactly, in the
  // include path too, since some platforms have case-sensitive file systems.
  pingpang::Register();
  ShuiZhuMove::Register();
  LinYuShuiZhuAnim::Register();
  Cloud2DMoveAnim::Register();
  AnimBG::Register();
  LoopDisplayItem::Register();
  xiangfakuangRand::Register();
  SpriteRendererShowHide::Register();
  BlenderAnim::Register();
  AwakeStartPos::Register();
  Click_Animi::Register();
  EyeFollowMouse::Register();
  MySpriteTail::Register();
  RanomMove::Register();
  SWSimpleCameraFollow::Register();

  // The paged table and the scroll lists with their builder.
  ScrollRectTable::Register();
  ScrollRectTableItem::Register();
  SampleScrollView::Register();
  SampleScrollView2::Register();
  SampleScrollViewCreater::Register();

  // Persistence, language and progress.
  GameObjectInfo::Register();
  GameObjectInfoJson::Register();
  GameObjectSL::Register();
  DisplaySL::Register();
  Texture2DSL::Register();
  SaveData::Register();
  MyAppLanguage::Register();
  MyLanguageEvent::Register();
  MyLocalizationItemBase::Register();
  MyLocalizationTextItem::Register();
  MyLocalizationImageItem::Register();
  MyLocalizationGOItem::Register();
  ProgressBar::Register();
  ProgressBar2::Register();
  ProgressBarDisplay::Register();
  ProgressBarAnim::Register();
  SliderFiller::Register();

  // Editor and test aids.
  DisplayInEditor::Register();
  PositionZ20::Register();
  Image2SpriteRenderer::Register();
  // Only the ChangeScale without arguments and ScaleCallBack become callable by name. The cast
  // inside that Register picks the overload, as the bare name would be ambiguous; the recursive
  // forms stay reachable from C++ alone.
  ChangeScaleScript::Register();
  PrefabCreater::Register();
  TestTouchBtn::Register();
  TestLine::Register();
  // SendTest and ReceiveTest are two classes with two calls, and neither has a header of its own
  // name in the list above.
  SendTest::Register();
  ReceiveTest::Register();
  HideAnim::Register();
  EditorMarkPos::Register();
  EffectShow::Register();
  // Stays registered although its Play is empty, because files that hold the component need its
  // type and fields in order to load.
  AnimArrayPlay::Register();

  // Messages, lifetimes and run limits.
  MyMessage::Register();
  DontDestoryGO::Register();
  DestroyByTime::Register();
  ScreenWH::Register();
  DataInt::Register();
  LimitExec::Register();
  // Registered apart from LimitExec, so each of the two can be named on its own.
  LimitOnceExec::Register();
  LoopExec::Register();
  MyGameStart::Register();
}
