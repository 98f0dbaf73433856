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
#include "src/core/presentation/DIYParticle.h"
#include "src/core/presentation/DisplayAnimType.h"
#include "src/core/presentation/PL_RandomRotate.h"
#include "src/core/presentation/PSScale.h"
#include "src/core/presentation/ParticleAutoStart.h"
#include "src/core/presentation/ParticleGuide.h"
#include "src/core/presentation/ParticleManager.h"
#include "src/core/presentation/STypeParticle.h"
#include "src/core/presentation/STypeParticleArray.h"
#include "src/core/presentation/ItemInfo.h"
#include "src/core/presentation/ViewItem.h"
#include "src/core/presentation/UIView.h"
#include "src/core/presentation/ViewController.h"
#include "src/core/presentation/ViewDisplay.h"
#include "src/core/presentation/ViewItemDisplay.h"
#include "src/core/presentation/WaitView.h"

namespace {

void RegisterEnums() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<SoundName>("SoundName", {{"Btn", 0}, {"MusicBtn", 1}, {"SmallSuccess", 2}, {"Cheer", 3},
                                      {"ChangeItem", 4}, {"Error", 5}, {"Failure", 6}});
  r.EnumType<Direction>("Direction", {{"Left", 0}, {"Right", 1}, {"Up", 2}, {"Down", 3}, {"Null", 4}});
  r.EnumType<DisplayAnimType>("DisplayAnimType", {{"Move", 0}, {"Move2", 1}, {"MoveUp", 2}, {"MoveDown", 3},
                                                  {"MoveRight", 4}, {"Fade", 5}, {"FadeFast", 6}, {"Scale", 7},
                                                  {"DIY", 99}});
}

// Sound facade, pointer adapters and the button carriers.
void RegisterSoundAndPointer() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ButtonWithEvent>("ButtonWithEvent").Field("clickMsg", &ButtonWithEvent::clickMsg);
  r.ComponentType<PlayBGMusic>("PlayBGMusic").Field("BGMusic", &PlayBGMusic::BGMusic);
  r.ComponentType<BGSoundPlay>("BGSoundPlay")
      .Field("BGMusic", &BGSoundPlay::BGMusic)
      .Method("Play", &BGSoundPlay::Play)
      .Method("Stop", &BGSoundPlay::Stop)
      .Method("Pause", &BGSoundPlay::Pause)
      .Method("Resume", &BGSoundPlay::Resume);
  r.ComponentType<MusicBtnScript>("MusicBtnScript")
      .Field("btn", &MusicBtnScript::btn)
      .Field("openSprite", &MusicBtnScript::openSprite)
      .Field("closeSprite", &MusicBtnScript::closeSprite)
      .Method("Init", &MusicBtnScript::Init)
      .Method("ToggleBGMusic", &MusicBtnScript::ToggleBGMusic)
      .Method("ToggleSoundFx", &MusicBtnScript::ToggleSoundFx)
      .Method("DisplayUpdate", &MusicBtnScript::DisplayUpdate);
  r.ComponentType<PointerDown>("PointerDown").Field("trigger", &PointerDown::trigger);
  r.ComponentType<PointerEnter>("PointerEnter").Field("trigger", &PointerEnter::trigger);
  r.ComponentType<MyButtonSound>("MyButtonSound")
      .Field("soundName", &MyButtonSound::soundName)
      .Method("InitInvoke", &MyButtonSound::InitInvoke);
}

// Animation records of the show/hide displays.
void RegisterAnimationRecords() {
  TypeRegistry& r = TypeRegistry::Get();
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
  r.ComponentType<UIView>("UIView")
      .Field("IsInstance", &UIView::IsInstance)
      .Method("SelfShow", &UIView::SelfShow)
      .Method("SelfHide", &UIView::SelfHide);
  r.ComponentType<ViewController>("ViewController").Method("Play", &ViewController::Play).Method("End", &ViewController::End);
  r.ComponentType<WaitView>("WaitView").Method("Show", &WaitView::Show).Method("Hide", &WaitView::Hide);
  Engine::AddStaticReset([] { UIView::ResetStatics(); });
}

// The particle facade and the particle components.
void RegisterParticles() {
  TypeRegistry& r = TypeRegistry::Get();
  using PM = ParticleManager;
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
  r.ComponentType<ParticleAutoStart>("ParticleAutoStart")
      .Field("layerInherit", &ParticleAutoStart::layerInherit)
      .Field("canvasParent", &ParticleAutoStart::canvasParent)
      .Field("layerIndex", &ParticleAutoStart::layerIndex);
  r.ComponentType<PL_RandomRotate>("PL_RandomRotate")
      .Field("rotTarget", &PL_RandomRotate::rotTarget)
      .Field("rotateEverySecond", &PL_RandomRotate::rotateEverySecond)
      .Method("randomRot", &PL_RandomRotate::randomRot);
  r.ComponentType<PSScale>("PSScale")
      .Field("ps", &PSScale::ps)
      .Field("psScaleFloat", &PSScale::psScaleFloat)
      .Field("finEvent", &PSScale::finEvent)
      .Method("Play", &PSScale::Play)
      .Method("Finish", &PSScale::Finish);
  r.ComponentType<ParticleGuide>("ParticleGuide")
      .Field("liZi", &ParticleGuide::liZi)
      .Method("Play", &ParticleGuide::Play)
      .Method("Stop", &ParticleGuide::Stop)
      .Method("AnimPlay", &ParticleGuide::AnimPlay);
  r.ComponentType<DIYParticle>("DIYParticle").Method("Play", &DIYParticle::Play);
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
  r.ComponentType<SPA, DIYParticle>("STypeParticleArray")
      .Field("pos1_1", &SPA::pos1_1)
      .Field("pos1_2", &SPA::pos1_2)
      .Field("pos2_1", &SPA::pos2_1)
      .Field("pos2_2", &SPA::pos2_2)
      .Field("particleArray", &SPA::particleArray)
      .Method("Play", static_cast<void (SPA::*)()>(&SPA::Play))
      .Method("Play", static_cast<void (SPA::*)(Transform*)>(&SPA::Play));
}

}  // namespace

// Types of the sound facade, the pointer adapters and the presentation layer.
void RegisterPresentationTypes() {
  RegisterEnums();
  RegisterSoundAndPointer();
  RegisterAnimationRecords();
  RegisterDisplays();
  RegisterParticles();
}
