/*
 * Enters the sound, pointer and presentation types in the reflection registry, so that data and
 * by-name calls can reach their fields and methods through strings. RegisterPresentationTypes runs
 * thirteen helpers, one for each family of types. The first seven write the tables here, member by
 * member, while the other six hand over to the static Register of each class. Four helpers also
 * give the engine callbacks that clear static state, which outlives the objects using it. A
 * renamed member breaks the build here, but the string beside it is not checked.
 */
#include "engine/host/Engine.h"
#include "src/core/BGSoundPlay.h"
#include "src/core/ButtonWithEvent.h"
#include "src/core/Direction.h"
#include "src/core/MusicBtnScript.h"
#include "src/core/MyButtonSound.h"
#include "src/core/PlayBGMusic.h"
#include "src/core/PointerDown.h"
#include "src/core/PointerEnter.h"
#include "src/core/SoundName.h"
#include "src/core/presentation/particles/DIYParticle.h"
#include "src/core/presentation/display/DisplayAnimType.h"
#include "src/core/presentation/particles/PL_RandomRotate.h"
#include "src/core/presentation/particles/PSScale.h"
#include "src/core/presentation/particles/ParticleAutoStart.h"
#include "src/core/presentation/particles/ParticleGuide.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/particles/STypeParticle.h"
#include "src/core/presentation/particles/STypeParticleArray.h"
#include "src/core/presentation/display/ItemInfo.h"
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
#include "src/core/presentation/decor/Animi.h"
#include "src/core/presentation/decor/Scale_animi.h"
#include "src/core/presentation/decor/Canvas_Animi.h"
#include "src/core/presentation/decor/CharacterSampleAnim_idle.h"
#include "src/core/presentation/decor/EyeWinkAnim.h"
#include "src/core/presentation/decor/ZhaYan.h"
#include "src/core/presentation/decor/Scale_Enemy.h"
#include "src/core/presentation/decor/pingpang.h"
#include "src/core/presentation/decor/ShuiZhuMove.h"
#include "src/core/presentation/decor/LinYuShuiZhuAnim.h"
#include "src/core/presentation/decor/Cloud2DMoveAnim.h"
#include "src/core/presentation/decor/AnimBG.h"
#include "src/core/presentation/decor/LoopDisplayItem.h"
#include "src/core/presentation/decor/xiangfakuangRand.h"
#include "src/core/presentation/decor/SpriteRendererShowHide.h"
#include "src/core/presentation/decor/BlenderAnim.h"
#include "src/core/presentation/decor/AwakeStartPos.h"
#include "src/core/presentation/decor/Click_Animi.h"
#include "src/core/presentation/decor/EyeFollowMouse.h"
#include "src/core/presentation/decor/MySpriteTail.h"
#include "src/core/presentation/decor/RanomMove.h"
#include "src/core/presentation/decor/SWSimpleCameraFollow.h"
#include "src/core/presentation/adapt/BangScreenView.h"
#include "src/core/presentation/adapt/BangScreenView2.h"
#include "src/core/presentation/buttons/ButtonGroupLock.h"
#include "src/core/presentation/adapt/LiuHaiSuoJin.h"
#include "src/core/presentation/adapt/UIMargin.h"
#include "src/core/presentation/adapt/UIScaleWithScreen.h"
#include "src/core/presentation/buttons/FullScreenNextBtn.h"
#include "src/core/presentation/buttons/GroupBtn.h"
#include "src/core/presentation/buttons/MyButtonClickAnim.h"
#include "src/core/presentation/buttons/MyButtonClickAnimAD.h"
#include "src/core/presentation/anim/UIMoveAnim.h"
#include "src/core/presentation/anim/UIMoveAnim2.h"
#include "src/core/presentation/anim/UIPunchRotationAnim.h"
#include "src/core/presentation/anim/UIRotate.h"
#include "src/core/presentation/anim/UIScaleAnim.h"
#include "src/core/presentation/anim/UIimageShowAndFade.h"
#include "src/core/presentation/display/ViewItem.h"
#include "src/core/presentation/display/UIView.h"
#include "src/core/presentation/display/ViewController.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/core/presentation/display/WaitView.h"
#include "src/core/presentation/screens/BlackViewTransition.h"
#include "src/core/presentation/screens/ChengJiDanCtrl.h"
#include "src/core/presentation/widgets/ClockCtrl.h"
#include "src/core/presentation/screens/ComicShow.h"
#include "src/core/presentation/widgets/CountDown.h"
#include "src/core/presentation/widgets/CountDown2.h"
#include "src/core/presentation/widgets/GoldCoinManager.h"
#include "src/core/presentation/widgets/ItemDisplayInOrder.h"
#include "src/core/presentation/widgets/ItemDisplayInOrderAuto.h"
#include "src/core/presentation/screens/MyScreenShowCtrl.h"
#include "src/core/presentation/screens/PlotDialogueDisplayCreater.h"
#include "src/core/presentation/widgets/Scoreboard.h"
#include "src/core/presentation/widgets/ScoreboardHistogram.h"
#include "src/core/presentation/widgets/ScoreboardHistogramGroup.h"
#include "src/core/presentation/widgets/ScoreboardItem.h"
#include "src/core/presentation/screens/SingleComic.h"
#include "src/core/presentation/screens/SlideProjector.h"
#include "src/core/presentation/widgets/SampleScrollView.h"
#include "src/core/presentation/widgets/SampleScrollView2.h"
#include "src/core/presentation/widgets/SampleScrollViewCreater.h"
#include "src/core/presentation/widgets/ScrollRectTable.h"
#include "src/core/presentation/widgets/ScrollRectTableItem.h"

namespace {

void RegisterEnums() {
  // The pairs of name and number below are typed by hand, and the compiler does not compare them
  // with the enums. An enumerator that is added, moved or renumbered has to be changed here as
  // well, or a name in data will stand for another value than the one the code tests.
  TypeRegistry& r = TypeRegistry::Get();
  // MyPlaySound::NameOf switches over these same seven sounds. A new one needs an entry here to be
  // known by name and a case there to be heard: without the case NameOf returns the empty string
  // and nothing plays.
  r.EnumType<SoundName>("SoundName", {{"Btn", 0}, {"MusicBtn", 1}, {"SmallSuccess", 2}, {"Cheer", 3},
                                      {"ChangeItem", 4}, {"Error", 5}, {"Failure", 6}});
  // Null is 4 here, after the four real directions, whereas MyAppLanguageType has its Null at -1.
  // A test for "no direction" must therefore compare with the enumerator and not look for a
  // negative number.
  r.EnumType<Direction>("Direction", {{"Left", 0}, {"Right", 1}, {"Up", 2}, {"Down", 3}, {"Null", 4}});
  // The numbers run from 0 to 7 and then jump to 99, so they cannot serve as an index into a table
  // sized by the count of names. A further kind can take 8 without moving DIY.
  r.EnumType<DisplayAnimType>("DisplayAnimType", {{"Move", 0}, {"Move2", 1}, {"MoveUp", 2}, {"MoveDown", 3},
                                                  {"MoveRight", 4}, {"Fade", 5}, {"FadeFast", 6}, {"Scale", 7},
                                                  {"DIY", 99}});
}

// Sound facade, pointer adapters and the button carriers.
void RegisterSoundAndPointer() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ButtonWithEvent>("ButtonWithEvent").Field("clickMsg", &ButtonWithEvent::clickMsg);
  // PlayBGMusic, like PointerDown and PointerEnter below, has a Register of its own with the same
  // single field. The two lists do not follow each other, so a new field has to be written into
  // both.
  r.ComponentType<PlayBGMusic>("PlayBGMusic").Field("BGMusic", &PlayBGMusic::BGMusic);
  // A MyMessage carries the name "Play" unless another is set, so a message left at that default
  // reaches this component through its Play entry. Stop, Pause and Resume have to be named in the
  // message.
  r.ComponentType<BGSoundPlay>("BGSoundPlay")
      .Field("BGMusic", &BGSoundPlay::BGMusic)
      .Method("Play", &BGSoundPlay::Play)
      .Method("Stop", &BGSoundPlay::Stop)
      .Method("Pause", &BGSoundPlay::Pause)
      .Method("Resume", &BGSoundPlay::Resume);
  // Init and DisplayUpdate are open to by-name calls along with the two toggles, so neither can
  // rely on being called only from inside the class.
  r.ComponentType<MusicBtnScript>("MusicBtnScript")
      .Field("btn", &MusicBtnScript::btn)
      .Field("openSprite", &MusicBtnScript::openSprite)
      .Field("closeSprite", &MusicBtnScript::closeSprite)
      .Method("Init", &MusicBtnScript::Init)
      .Method("ToggleBGMusic", &MusicBtnScript::ToggleBGMusic)
      .Method("ToggleSoundFx", &MusicBtnScript::ToggleSoundFx)
      .Method("DisplayUpdate", &MusicBtnScript::DisplayUpdate);
  // OnPress has no entry because it reaches the component as a virtual override of PressHandler,
  // not by name. The same holds for OnPointerEnter in the next table; only the listener lists have
  // to be registered.
  r.ComponentType<PointerDown>("PointerDown").Field("trigger", &PointerDown::trigger);
  r.ComponentType<PointerEnter>("PointerEnter").Field("trigger", &PointerEnter::trigger);
  r.ComponentType<MyButtonSound>("MyButtonSound")
      .Field("soundName", &MyButtonSound::soundName)
      .Method("InitInvoke", &MyButtonSound::InitInvoke);
}

// Animation records of the show/hide displays.
void RegisterAnimationRecords() {
  TypeRegistry& r = TypeRegistry::Get();
  // ItemInfo and ViewItem are entered as records: values held inside another object, as
  // MyTriggerCheck is, and not components attached to a scene object. They have fields only, so a
  // message cannot be addressed to them.
  r.RecordType<ItemInfo>("ItemInfo")
      .Field("go", &ItemInfo::go)
      .Field("startPosition", &ItemInfo::startPosition)
      .Field("startRotation", &ItemInfo::startRotation)
      .Field("startScale", &ItemInfo::startScale)
      .Field("startAlpha", &ItemInfo::startAlpha);
  r.RecordType<ViewItem>("ViewItem")
      .Field("itemGameObjects", &ViewItem::itemGameObjects)
      .Field("itemInfos", &ViewItem::itemInfos)
      .Field("inAnim", &ViewItem::inAnim)
      .Field("outAnim", &ViewItem::outAnim);
}

// Item displays, grouped panels and the view registry.
void RegisterDisplays() {
  TypeRegistry& r = TypeRegistry::Get();
  using VID = ViewItemDisplay;
  // Show and Hide each appear three times: without arguments, with a bool and with a float. An
  // overloaded name has no single address, so each cast picks one form by its exact signature, and
  // a changed parameter type stops the build instead of binding another form. The SoundName entry
  // is a member of this class and not the enum of that name; the VID:: prefix keeps them apart.
  r.ComponentType<VID>("ViewItemDisplay")
      .Field("viewItem", &VID::viewItem)
      .Field("HideAtStart", &VID::HideAtStart)
      .Field("ShowAtStart", &VID::ShowAtStart)
      .Field("AutoGetItems", &VID::AutoGetItems)
      .Field("displayAnimType", &VID::displayAnimType)
      .Field("inAnimTime", &VID::inAnimTime)
      .Field("outAnimTime", &VID::outAnimTime)
      .Field("finishDelegate", &VID::finishDelegate)
      .Field("delayTime", &VID::delayTime)
      .Field("SoundDelayTime", &VID::SoundDelayTime)
      .Field("SoundName", &VID::SoundName)
      .Field("playNextGroupWhenFinish", &VID::playNextGroupWhenFinish)
      .Field("particles", &VID::particles)
      .Field("ChangeGOActive", &VID::ChangeGOActive)
      .Method("Show", static_cast<void (VID::*)()>(&VID::Show))
      .Method("Show", static_cast<void (VID::*)(bool)>(&VID::Show))
      .Method("Show", static_cast<void (VID::*)(float)>(&VID::Show))
      .Method("Hide", static_cast<void (VID::*)()>(&VID::Hide))
      .Method("Hide", static_cast<void (VID::*)(bool)>(&VID::Hide))
      .Method("Hide", static_cast<void (VID::*)(float)>(&VID::Hide))
      .Method("ShowSelf", &VID::ShowSelf)
      .Method("HideSelf", &VID::HideSelf)
      .Method("ShowImmediately", &VID::ShowImmediately)
      .Method("HideImmediately", &VID::HideImmediately)
      .Method("End", &VID::End)
      .Method("ShowParticle", &VID::ShowParticle);
  // Show and Hide need no cast here because each has a single form. Adding an overload to either
  // would make the plain member pointer ambiguous, and the entry would then need a cast like those
  // of ViewItemDisplay above.
  r.ComponentType<ViewDisplay>("ViewDisplay")
      .Field("viewItems", &ViewDisplay::viewItems)
      .Field("HideAtStart", &ViewDisplay::HideAtStart)
      .Field("AutoGetItems", &ViewDisplay::AutoGetItems)
      .Field("UseStartPos", &ViewDisplay::UseStartPos)
      .Field("StartPos", &ViewDisplay::StartPos)
      .Field("defaultAnimIndex", &ViewDisplay::defaultAnimIndex)
      .Field("passManager", &ViewDisplay::passManager)
      .Field("SoundDelayTime", &ViewDisplay::SoundDelayTime)
      .Field("delayTimeCoefficient", &ViewDisplay::delayTimeCoefficient)
      .Field("playNextGroupWhenFinish", &ViewDisplay::playNextGroupWhenFinish)
      .Method("Show", &ViewDisplay::Show)
      .Method("Hide", &ViewDisplay::Hide)
      .Method("HideImmediately", &ViewDisplay::HideImmediately)
      .Method("HideSelf", &ViewDisplay::HideSelf)
      .Method("End", &ViewDisplay::End)
      .Method("GetItems", &ViewDisplay::GetItems)
      .Method("UpdateItem", &ViewDisplay::UpdateItem);
  // The entries are SelfShow and SelfHide, unlike the Show and Hide of the two display types
  // above, so one message name cannot drive both kinds of component.
  r.ComponentType<UIView>("UIView")
      .Field("IsInstance", &UIView::IsInstance)
      .Method("SelfShow", &UIView::SelfShow)
      .Method("SelfHide", &UIView::SelfHide);
  // ViewController, and WaitView after it, list methods but no fields, so data can place these
  // components and messages can call them, but no setting of theirs is filled through the
  // registry.
  r.ComponentType<ViewController>("ViewController").Method("Play", &ViewController::Play).Method("End", &ViewController::End);
  r.ComponentType<WaitView>("WaitView").Method("Show", &WaitView::Show).Method("Hide", &WaitView::Hide);
  // The lambda is stored now and runs when the engine resets statics. It captures nothing, so it
  // does not depend on any view being alive at that time.
  Engine::AddStaticReset([] { UIView::ResetStatics(); });
}

// The particle facade and the particle components.
void RegisterParticles() {
  TypeRegistry& r = TypeRegistry::Get();
  using PM = ParticleManager;
  // The array fields come in four pairs, one plain and one with Path in its name: particleArray
  // with particlePathArray, and likewise for SmallSuccess, Success and BigSuccess. A further group
  // needs both of its lines, since an array left out is not filled from data.
  r.ComponentType<PM>("ParticleManager")
      .Field("particleArray", &PM::particleArray)
      .Field("particlePathArray", &PM::particlePathArray)
      .Field("SmallSuccessArray", &PM::SmallSuccessArray)
      .Field("SmallSuccessPathArray", &PM::SmallSuccessPathArray)
      .Field("SuccessArray", &PM::SuccessArray)
      .Field("SuccessPathArray", &PM::SuccessPathArray)
      .Field("BigSuccessArray", &PM::BigSuccessArray)
      .Field("BigSuccessPathArray", &PM::BigSuccessPathArray)
      .Field("canvas", &PM::canvas)
      .Method("Test", &PM::Test)
      .Method("CopyName", &PM::CopyName);
  // No method is listed for this type, so a message sent to an object that carries only this
  // component finds no receiver here.
  r.ComponentType<ParticleAutoStart>("ParticleAutoStart")
      .Field("layerInherit", &ParticleAutoStart::layerInherit)
      .Field("canvasParent", &ParticleAutoStart::canvasParent)
      .Field("layerIndex", &ParticleAutoStart::layerIndex);
  r.ComponentType<PL_RandomRotate>("PL_RandomRotate")
      .Field("rotTarget", &PL_RandomRotate::rotTarget)
      .Field("rotateEverySecond", &PL_RandomRotate::rotateEverySecond)
      .Method("randomRot", &PL_RandomRotate::randomRot);
  // Finish is registered beside Play and can be called by name on its own. Code in Finish must
  // therefore hold up when Play has not run before it; the same goes for the other types below
  // that list both.
  r.ComponentType<PSScale>("PSScale")
      .Field("ps", &PSScale::ps)
      .Field("psScaleFloat", &PSScale::psScaleFloat)
      .Field("finEvent", &PSScale::finEvent)
      .Method("Play", &PSScale::Play)
      .Method("Finish", &PSScale::Finish);
  // Play and AnimPlay are separate entries, and a by-name call gets the one it spells; neither
  // string is an alias for the other.
  r.ComponentType<ParticleGuide>("ParticleGuide")
      .Field("liZi", &ParticleGuide::liZi)
      .Method("Play", &ParticleGuide::Play)
      .Method("Stop", &ParticleGuide::Stop)
      .Method("AnimPlay", &ParticleGuide::AnimPlay);
  r.ComponentType<DIYParticle>("DIYParticle").Method("Play", &DIYParticle::Play);
  // In spite of the similar name, this type is entered without a base, while STypeParticleArray
  // below names DIYParticle as its own. What is added to the table of DIYParticle does not reach
  // STypeParticle.
  r.ComponentType<STypeParticle>("STypeParticle")
      .Field("slot", &STypeParticle::slot)
      .Field("pos1", &STypeParticle::pos1)
      .Field("pos2", &STypeParticle::pos2)
      .Field("offsetX", &STypeParticle::offsetX)
      .Field("time", &STypeParticle::time)
      .Field("posOld", &STypeParticle::posOld)
      .Field("waveCount", &STypeParticle::waveCount)
      .Method("Play", &STypeParticle::Play)
      .Method("Reset", &STypeParticle::Reset);
  using SPA = STypeParticleArray;
  // DIYParticle is the base and is registered above. Play is listed in two forms, one without
  // arguments and one that takes a Transform, and the casts are what tells them apart. The alias
  // shortens the C++ side only; the registered name is the full string.
  r.ComponentType<SPA, DIYParticle>("STypeParticleArray")
      .Field("pos1_1", &SPA::pos1_1)
      .Field("pos1_2", &SPA::pos1_2)
      .Field("pos2_1", &SPA::pos2_1)
      .Field("pos2_2", &SPA::pos2_2)
      .Field("particleArray", &SPA::particleArray)
      .Method("Play", static_cast<void (SPA::*)()>(&SPA::Play))
      .Method("Play", static_cast<void (SPA::*)(Transform*)>(&SPA::Play));
}

// The UI tween components.
void RegisterTweenComponents() {
  TypeRegistry& r = TypeRegistry::Get();
  // The other types in this function are registered without UIAnimBase as a base, so each lists
  // its own start flag and methods. An entry added here does not show up on them.
  r.ComponentType<UIAnimBase>("UIAnimBase")
      .Field("autoStart", &UIAnimBase::autoStart)
      .Method("Init", &UIAnimBase::Init)
      .Method("Play", &UIAnimBase::Play);
  // The start flag is spelled autoStart here, but AutoStart in UIFadeAnim, the two UIMoveAnim
  // types, UIRotate and UILoopRotateAnim. Each string follows the member of its class, so settings
  // copied from one type to another may name a field that is not there.
  r.ComponentType<UIJumpAnim>("UIJumpAnim")
      .Field("durationMin", &UIJumpAnim::durationMin)
      .Field("durationMax", &UIJumpAnim::durationMax)
      .Field("jumpPower", &UIJumpAnim::jumpPower)
      .Field("autoStart", &UIJumpAnim::autoStart)
      .Field("isLoop", &UIJumpAnim::isLoop)
      .Field("startLiZiPrefab", &UIJumpAnim::startLiZiPrefab)
      .Field("liZiExportPos", &UIJumpAnim::liZiExportPos)
      .Field("jumpSoundName", &UIJumpAnim::jumpSoundName)
      .Method("Play", &UIJumpAnim::Play)
      .Method("PlayOneTime", &UIJumpAnim::PlayOneTime)
      .Method("Stop", &UIJumpAnim::Stop);
  // Three time fields are open to data: duration and the pair durationMin and durationMax. A
  // change to how one is derived from the others has to allow for a value that was already read
  // into it.
  r.ComponentType<UIFadeAnim>("UIFadeAnim")
      .Field("duration", &UIFadeAnim::duration)
      .Field("durationMin", &UIFadeAnim::durationMin)
      .Field("durationMax", &UIFadeAnim::durationMax)
      .Field("valueMin", &UIFadeAnim::valueMin)
      .Field("valueMax", &UIFadeAnim::valueMax)
      .Field("AutoStart", &UIFadeAnim::AutoStart)
      .Field("isLoop", &UIFadeAnim::isLoop)
      .Method("Fade", &UIFadeAnim::Fade)
      .Method("Show", &UIFadeAnim::Show)
      .Method("AnimPlay", &UIFadeAnim::AnimPlay)
      .Method("Init", &UIFadeAnim::Init);
  // defLocalPos and defAngle are registered like the settings, so they can arrive filled from
  // data. A change to when they are set must not assume that they start at their default values.
  // Besides Play and Stop, the four Flow methods and BackDefPos can each be called alone, in
  // whatever order a message sender chooses.
  r.ComponentType<UIMoveAnim>("UIMoveAnim")
      .Field("OffsetY", &UIMoveAnim::OffsetY)
      .Field("startY", &UIMoveAnim::startY)
      .Field("endY", &UIMoveAnim::endY)
      .Field("OffsetX", &UIMoveAnim::OffsetX)
      .Field("startX", &UIMoveAnim::startX)
      .Field("endX", &UIMoveAnim::endX)
      .Field("timeMin", &UIMoveAnim::timeMin)
      .Field("timeMax", &UIMoveAnim::timeMax)
      .Field("StartTop", &UIMoveAnim::StartTop)
      .Field("StartLeft", &UIMoveAnim::StartLeft)
      .Field("turnChangeAngle", &UIMoveAnim::turnChangeAngle)
      .Field("AutoStart", &UIMoveAnim::AutoStart)
      .Field("isLoop", &UIMoveAnim::isLoop)
      .Field("defLocalPos", &UIMoveAnim::defLocalPos)
      .Field("defAngle", &UIMoveAnim::defAngle)
      .Method("Play", &UIMoveAnim::Play)
      .Method("Stop", &UIMoveAnim::Stop)
      .Method("BackDefPos", &UIMoveAnim::BackDefPos)
      .Method("FlowTop", &UIMoveAnim::FlowTop)
      .Method("FlowDown", &UIMoveAnim::FlowDown)
      .Method("FlowLeft", &UIMoveAnim::FlowLeft)
      .Method("FlowRight", &UIMoveAnim::FlowRight);
  // This type shares neither base nor table with UIMoveAnim. Its end points are AnchorPos1 and
  // AnchorPos2, so data for the startX or endY of that type has no counterpart here.
  r.ComponentType<UIMoveAnim2>("UIMoveAnim2")
      .Field("AnchorPos1", &UIMoveAnim2::AnchorPos1)
      .Field("AnchorPos2", &UIMoveAnim2::AnchorPos2)
      .Field("timeMin", &UIMoveAnim2::timeMin)
      .Field("timeMax", &UIMoveAnim2::timeMax)
      .Field("AutoStart", &UIMoveAnim2::AutoStart)
      .Field("isLoop", &UIMoveAnim2::isLoop)
      .Method("Play", &UIMoveAnim2::Play)
      .Method("Stop", &UIMoveAnim2::Stop)
      .Method("ToPos1", &UIMoveAnim2::ToPos1)
      .Method("ToPos2", &UIMoveAnim2::ToPos2);
  // isPlaying is registered along with the settings, so a stored true can be there before Play has
  // been called. Code that uses it as a guard has to reckon with that.
  r.ComponentType<UIScaleAnim>("UIScaleAnim")
      .Field("scaleMin", &UIScaleAnim::scaleMin)
      .Field("scaleMax", &UIScaleAnim::scaleMax)
      .Field("durationMin", &UIScaleAnim::durationMin)
      .Field("durationMax", &UIScaleAnim::durationMax)
      .Field("ease", &UIScaleAnim::ease)
      .Field("autoStart", &UIScaleAnim::autoStart)
      .Field("StopWhenTouch", &UIScaleAnim::StopWhenTouch)
      .Field("isPlaying", &UIScaleAnim::isPlaying)
      .Method("Play", &UIScaleAnim::Play)
      .Method("Stop", &UIScaleAnim::Stop)
      .Method("ToMax", &UIScaleAnim::ToMax)
      .Method("ToMin", &UIScaleAnim::ToMin);
  // The method is entered as PlayAnim and there is no Play, so a MyMessage left at its default
  // name finds nothing in this table. The message has to name PlayAnim.
  r.ComponentType<UIRotate>("UIRotate")
      .Field("m_duration", &UIRotate::m_duration)
      .Field("offsetZ", &UIRotate::offsetZ)
      .Field("AutoStart", &UIRotate::AutoStart)
      .Method("PlayAnim", &UIRotate::PlayAnim)
      .Method("SetSpeedAndRestart", &UIRotate::SetSpeedAndRestart)
      .Method("Stop", &UIRotate::Stop);
  // Play and PlayOneTime are different methods, as are ToAngle1 and ToAngle2, and each needs its
  // own name in a message. defLocalEulerAngles is open to data in the same way as the angle
  // settings beside it.
  r.ComponentType<UILoopRotateAnim>("UILoopRotateAnim")
      .Field("m_duration", &UILoopRotateAnim::m_duration)
      .Field("durationMin", &UILoopRotateAnim::durationMin)
      .Field("durationMax", &UILoopRotateAnim::durationMax)
      .Field("delayMin", &UILoopRotateAnim::delayMin)
      .Field("delayMax", &UILoopRotateAnim::delayMax)
      .Field("angle1", &UILoopRotateAnim::angle1)
      .Field("angle2", &UILoopRotateAnim::angle2)
      .Field("AutoStart", &UILoopRotateAnim::AutoStart)
      .Field("defLocalEulerAngles", &UILoopRotateAnim::defLocalEulerAngles)
      .Method("Play", &UILoopRotateAnim::Play)
      .Method("PlayOneTime", &UILoopRotateAnim::PlayOneTime)
      .Method("Stop", &UILoopRotateAnim::Stop)
      .Method("ResetAngle", &UILoopRotateAnim::ResetAngle)
      .Method("ToAngle1", &UILoopRotateAnim::ToAngle1)
      .Method("ToAngle2", &UILoopRotateAnim::ToAngle2);
  // Only Punch and Stop can be called by name. As with UIRotate, the default message name "Play"
  // has no entry, so the sender must ask for Punch.
  r.ComponentType<UIPunchRotationAnim>("UIPunchRotationAnim")
      .Field("autoStart", &UIPunchRotationAnim::autoStart)
      .Method("Punch", &UIPunchRotationAnim::Punch)
      .Method("Stop", &UIPunchRotationAnim::Stop);
  // The table holds running state as well as settings: index, lastPlayTime, isPlaying and
  // isPlaying1Time can all be filled from data. An index read this way may not fit the images in
  // imgs, so code that uses it cannot take the range for granted.
  r.ComponentType<UIFrameAnim>("UIFrameAnim")
      .Field("imgs", &UIFrameAnim::imgs)
      .Field("autoStart", &UIFrameAnim::autoStart)
      .Field("time", &UIFrameAnim::time)
      .Field("index", &UIFrameAnim::index)
      .Field("fadeTime", &UIFrameAnim::fadeTime)
      .Field("lastPlayTime", &UIFrameAnim::lastPlayTime)
      .Field("isPlaying", &UIFrameAnim::isPlaying)
      .Field("isPlaying1Time", &UIFrameAnim::isPlaying1Time)
      .Method("Play", &UIFrameAnim::Play)
      .Method("Play1Time", &UIFrameAnim::Play1Time)
      .Method("Stop", &UIFrameAnim::Stop)
      .Method("ShowNext", &UIFrameAnim::ShowNext)
      .Method("ShowLast", &UIFrameAnim::ShowLast)
      .Method("EditorInit", &UIFrameAnim::EditorInit);
  // The flag is AutoPlay in this type, a third spelling beside autoStart and AutoStart.
  r.ComponentType<UIFlowWord>("UIFlowWord").Field("AutoPlay", &UIFlowWord::AutoPlay).Method("Play", &UIFlowWord::Play);
  // The registered name has a lower-case i after UI, just like the class. Data has to use that
  // spelling, and evening it out in the string alone would cut the link to existing scenes.
  r.ComponentType<UIimageShowAndFade>("UIimageShowAndFade")
      .Field("image", &UIimageShowAndFade::image)
      .Field("showTime", &UIimageShowAndFade::showTime)
      .Field("hideTime", &UIimageShowAndFade::hideTime)
      .Field("changeTime", &UIimageShowAndFade::changeTime)
      .Field("autoStart", &UIimageShowAndFade::autoStart)
      .Method("Show", &UIimageShowAndFade::Show)
      .Method("Hide", &UIimageShowAndFade::Hide);
  using Belt = UIBGLoopMoveBack;
  // Belt is a local alias and leaves no trace in the registry; data finds the type as
  // UIBGLoopMoveBack. chuanSongDaiDiZuoList is registered too, so the list may already hold
  // entries from data when AddDiZuo is called.
  r.ComponentType<Belt>("UIBGLoopMoveBack")
      .Field("chuanSongDaiSlot", &Belt::chuanSongDaiSlot)
      .Field("chuanSongDaiDiZuoSlot", &Belt::chuanSongDaiDiZuoSlot)
      .Field("chuanSongDaiDiZuoItemPrefab", &Belt::chuanSongDaiDiZuoItemPrefab)
      .Field("chuanSongDaiDiZuoList", &Belt::chuanSongDaiDiZuoList)
      .Field("diZuoXOffset", &Belt::diZuoXOffset)
      .Field("diZuoItemCount", &Belt::diZuoItemCount)
      .Field("speed", &Belt::speed)
      .Field("finEvent", &Belt::finEvent)
      .Method("Play", &Belt::Play)
      .Method("Finish", &Belt::Finish)
      .Method("AddDiZuo", &Belt::AddDiZuo)
      .Method("ChuanSongDaiMove", &Belt::ChuanSongDaiMove);
  // The table offers four Move methods, AllHide and Play. lastDirection and lastPos sit among the
  // fields, so the state that a move is compared with can come from data and not only from an
  // earlier call.
  r.ComponentType<MoveItemAnim>("MoveItemAnim")
      .Field("up", &MoveItemAnim::up)
      .Field("down", &MoveItemAnim::down)
      .Field("left", &MoveItemAnim::left)
      .Field("right", &MoveItemAnim::right)
      .Field("lastDirection", &MoveItemAnim::lastDirection)
      .Field("lastPos", &MoveItemAnim::lastPos)
      .Method("MoveRight", &MoveItemAnim::MoveRight)
      .Method("MoveLeft", &MoveItemAnim::MoveLeft)
      .Method("MoveUp", &MoveItemAnim::MoveUp)
      .Method("MoveDown", &MoveItemAnim::MoveDown)
      .Method("AllHide", &MoveItemAnim::AllHide)
      .Method("Play", &MoveItemAnim::Play);
  // Play, Show, AnimPlay and PlayAnim are four distinct members in spite of their close names.
  // Swapping two of the strings would still compile and would send existing messages to the wrong
  // method.
  r.ComponentType<ItemFadeChange>("ItemFadeChange")
      .Field("itemNew", &ItemFadeChange::itemNew)
      .Field("itemOld", &ItemFadeChange::itemOld)
      .Method("Play", &ItemFadeChange::Play)
      .Method("Show", &ItemFadeChange::Show)
      .Method("AnimPlay", &ItemFadeChange::AnimPlay)
      .Method("PlayAnim", &ItemFadeChange::PlayAnim)
      .Method("EditorInit", &ItemFadeChange::EditorInit);
  r.ComponentType<ItemShowAnim>("ItemShowAnim").Field("image", &ItemShowAnim::image).Method("Show", &ItemShowAnim::Show);
}

// Marks, highlights and word effects.
void RegisterMarks() {
  TypeRegistry& r = TypeRegistry::Get();
  // The two MarkDisplayEffect types have separate tables, and parent exists only in this one.
  // Neither lists a method, so they are not started by a message through these entries.
  r.ComponentType<MarkDisplayEffect>("MarkDisplayEffect")
      .Field("screenCenterPos", &MarkDisplayEffect::screenCenterPos)
      .Field("pos1", &MarkDisplayEffect::pos1)
      .Field("pos2", &MarkDisplayEffect::pos2)
      .Field("prefab", &MarkDisplayEffect::prefab)
      .Field("parent", &MarkDisplayEffect::parent);
  r.ComponentType<MarkDisplayEffect2>("MarkDisplayEffect2")
      .Field("screenCenterPos", &MarkDisplayEffect2::screenCenterPos)
      .Field("pos1", &MarkDisplayEffect2::pos1)
      .Field("pos2", &MarkDisplayEffect2::pos2)
      .Field("prefab", &MarkDisplayEffect2::prefab);
  // num can be set from data as well as from code, so Play may meet a value that no method of the
  // class has put there.
  r.ComponentType<HuangGuanJinDu>("HuangGuanJinDu")
      .Field("parent", &HuangGuanJinDu::parent)
      .Field("num", &HuangGuanJinDu::num)
      .Field("finEvent", &HuangGuanJinDu::finEvent)
      .Method("Play", &HuangGuanJinDu::Play)
      .Method("Finish", &HuangGuanJinDu::Finish);
  // The cast limits the entry to the form of Show that takes a float, so a by-name caller has to
  // supply the number. ShowTest is a separate entry under its own name.
  r.ComponentType<SmokeOcclude>("SmokeOcclude")
      .Field("finEvent", &SmokeOcclude::finEvent)
      .Method("Show", static_cast<void (SmokeOcclude::*)(float)>(&SmokeOcclude::Show))
      .Method("Hide", &SmokeOcclude::Hide)
      .Method("Finish", &SmokeOcclude::Finish)
      .Method("ShowTest", &SmokeOcclude::ShowTest);
  // The field for the end of the effect is finMsg here, not finEvent as in the types around it,
  // and there is no Finish entry to call by name.
  r.ComponentType<DisplayWithSmoke>("DisplayWithSmoke")
      .Field("targetTran", &DisplayWithSmoke::targetTran)
      .Field("finMsg", &DisplayWithSmoke::finMsg)
      .Field("smokeParticle", &DisplayWithSmoke::smokeParticle)
      .Method("SmokeShow", &DisplayWithSmoke::SmokeShow)
      .Method("SmokeHide", &DisplayWithSmoke::SmokeHide)
      .Method("ShowSmokeParticle", &DisplayWithSmoke::ShowSmokeParticle);
  r.ComponentType<BtnClickEffect>("BtnClickEffect").Field("target", &BtnClickEffect::target).Method("Click", &BtnClickEffect::Click);
  // Show is entered in its Transform form only. A by-name call without a Transform does not match
  // that parameter list, and a further overload would need its own line with its own cast.
  r.ComponentType<ItemSelectEffectBG>("ItemSelectEffectBG")
      .Method("Show", static_cast<void (ItemSelectEffectBG::*)(Transform*)>(&ItemSelectEffectBG::Show))
      .Method("ShowParticle", &ItemSelectEffectBG::ShowParticle);
  // This table repeats the one above for a second, unrelated type. Since neither names the other
  // as a base, a method meant for both must be added twice.
  r.ComponentType<ItemSelectEffectBG2>("ItemSelectEffectBG2")
      .Method("Show", static_cast<void (ItemSelectEffectBG2::*)(Transform*)>(&ItemSelectEffectBG2::Show))
      .Method("ShowParticle", &ItemSelectEffectBG2::ShowParticle);
  r.ComponentType<ItemSelectEffectBtn>("ItemSelectEffectBtn")
      .Field("ShowOnParent", &ItemSelectEffectBtn::ShowOnParent)
      .Method("Click", &ItemSelectEffectBtn::Click);
  // The manager and the single WordFlowEffect below each have their own finEvent, Play and Finish.
  // A message sent by name to an object that carries both components calls the method on both,
  // because ComponentName is a condition and not a filter.
  r.ComponentType<WordFlowEffectManager>("WordFlowEffectManager")
      .Field("successItems", &WordFlowEffectManager::successItems)
      .Field("failItems", &WordFlowEffectManager::failItems)
      .Field("finEvent", &WordFlowEffectManager::finEvent)
      .Method("ShowSuccess", &WordFlowEffectManager::ShowSuccess)
      .Method("ShowFail", &WordFlowEffectManager::ShowFail)
      .Method("Test", &WordFlowEffectManager::Test)
      .Method("Play", &WordFlowEffectManager::Play)
      .Method("Finish", &WordFlowEffectManager::Finish);
  r.ComponentType<WordFlowEffect>("WordFlowEffect")
      .Field("MoveItem", &WordFlowEffect::MoveItem)
      .Field("startPos", &WordFlowEffect::startPos)
      .Field("endPos", &WordFlowEffect::endPos)
      .Field("soundName", &WordFlowEffect::soundName)
      .Field("finEvent", &WordFlowEffect::finEvent)
      .Method("Play", &WordFlowEffect::Play)
      .Method("Finish", &WordFlowEffect::Finish);
  // One callback serves the three classes of this function that have a ResetStatics. When another
  // of them gains static state it needs its own call here, or that state will survive the engine's
  // reset.
  Engine::AddStaticReset([] {
    HuangGuanJinDu::ResetStatics();
    ItemSelectEffectBG::ResetStatics();
    ItemSelectEffectBG2::ResetStatics();
  });
}

// Widgets (items in order, timers, coins, score boards) and story screens (transitions, dialogue,
// comics, slide shows).
void RegisterWidgetsAndStoryScreens() {
  // From here on each class keeps its table in its own Register, so a new field is added beside
  // the class and not in this function. What this list decides is whether the type is entered at
  // all: a class left out cannot be found by its name.
  ItemDisplayInOrder::Register();
  ItemDisplayInOrderAuto::Register();
  CountDown::Register();
  CountDown2::Register();
  ClockCtrl::Register();
  GoldCoinManager::Register();
  ScoreboardItem::Register();
  Scoreboard::Register();
  ScoreboardHistogram::Register();
  ScoreboardHistogramGroup::Register();
  // The story screens start here, after the widgets; they are separate calls, so leaving one out
  // affects that type and not its neighbours.
  ChengJiDanCtrl::Register();
  BlackViewTransition::Register();
  MyScreenShowCtrl::Register();
  PlotDialogueDisplayCreater::Register();
  ComicShow::Register();
  SingleComic::Register();
  SlideProjector::Register();
}

// Buttons and button groups.
void RegisterButtons() {
  MyButtonClickAnim::Register();
  MyButtonClickAnimAD::Register();
  // Not a repeat of the line above: MyButtonClickAnimAD and MyButtonClickAnim_AD are two classes
  // whose names differ by the underscore. Both calls are needed to have both types in the
  // registry.
  MyButtonClickAnim_AD::Register();
  GroupBtn::Register();
  ButtonGroupLock::Register();
  FullScreenNextBtn::Register();
  // GroupBtnEvent appears only in this reset and has no Register call above, so the callback is
  // the one place in this function that deals with it. Listeners or locks kept in statics would
  // otherwise outlast the buttons that set them.
  Engine::AddStaticReset([] {
    GroupBtnEvent::ResetStatics();
    ButtonGroupLock::ResetStatics();
  });
}

// Screen and notch adaptation.
void RegisterAdaptation() {
  BangScreenView::Register();
  BangScreenView2::Register();
  LiuHaiSuoJin::Register();
  UIMargin::Register();
  UIScaleWithScreen::Register();
  // The include list has no header named after UIScaleWithScreen2, so its declaration arrives
  // through one of the others. Keep this line in mind when includes are trimmed.
  UIScaleWithScreen2::Register();
  // Only BangScreenView has its statics reset here. Static state added to BangScreenView2 or to
  // one of the margin and scale types would need a call of its own in this callback.
  Engine::AddStaticReset([] { BangScreenView::ResetStatics(); });
}

// Scene decorations and sprite animations.
void RegisterDecorations() {
  // Animi, Scale_animi, Canvas_Animi and, at the end of the list, Click_Animi are four classes
  // with nearly the same name. Each needs its own call, and a missing one shows up only when data
  // or a by-name lookup asks for the type.
  Animi::Register();
  Scale_animi::Register();
  Canvas_Animi::Register();
  CharacterSampleAnim_idle::Register();
  EyeWinkAnim::Register();
  ZhaYan::Register();
  Scale_Enemy::Register();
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
}

// Pointer-following, trailing and drifting decorations.
void RegisterFollowers() {
  // These four classes are kept in a helper of their own, and no static reset is added for them;
  // static state introduced in one of them would call for a callback like the one in
  // RegisterAdaptation.
  EyeFollowMouse::Register();
  MySpriteTail::Register();
  RanomMove::Register();
  SWSimpleCameraFollow::Register();
}

// The paged table and the scroll lists with their builder.
void RegisterScrollLists() {
  // The table and its item are two types with separate Register calls, and so are the two scroll
  // views and their creater. Registering a container does not register the type it works with.
  ScrollRectTable::Register();
  ScrollRectTableItem::Register();
  SampleScrollView::Register();
  SampleScrollView2::Register();
  SampleScrollViewCreater::Register();
}

}  // namespace

// Types of the sound facade, the pointer adapters and the presentation layer.
void RegisterPresentationTypes() {
  // The helpers sit in the unnamed namespace, so nothing outside can call them, and a new helper
  // takes effect only once it is added to this list. Running the whole function twice would also
  // hand the engine the static reset callbacks of RegisterDisplays, RegisterMarks, RegisterButtons
  // and RegisterAdaptation a second time, so it is meant to be called once.
  RegisterEnums();
  RegisterSoundAndPointer();
  RegisterAnimationRecords();
  RegisterDisplays();
  RegisterParticles();
  RegisterTweenComponents();
  RegisterMarks();
  RegisterWidgetsAndStoryScreens();
  RegisterButtons();
  RegisterAdaptation();
  RegisterDecorations();
  RegisterFollowers();
  RegisterScrollLists();
}
