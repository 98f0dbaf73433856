#include "src/core/BGSoundPlay.h"
#include "src/core/ButtonWithEvent.h"
#include "src/core/Direction.h"
#include "src/core/MusicBtnScript.h"
#include "src/core/MyButtonSound.h"
#include "src/core/PlayBGMusic.h"
#include "src/core/PointerDown.h"
#include "src/core/PointerEnter.h"
#include "src/core/SoundName.h"
#include "src/core/presentation/DisplayAnimType.h"
#include "src/core/presentation/ItemInfo.h"
#include "src/core/presentation/ViewItem.h"
#include "src/core/presentation/UIView.h"
#include "src/core/presentation/ViewController.h"
#include "src/core/presentation/ViewDisplay.h"
#include "src/core/presentation/ViewItemDisplay.h"
#include "src/core/presentation/WaitView.h"
#include "engine/host/Engine.h"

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

}  // namespace

// Types of the sound facade, the pointer adapters and the presentation layer.
void RegisterPresentationTypes() {
  RegisterEnums();
  RegisterSoundAndPointer();
  RegisterAnimationRecords();
  RegisterDisplays();
}
