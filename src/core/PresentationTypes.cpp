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

}  // namespace

// Types of the sound facade, the pointer adapters and the presentation layer.
void RegisterPresentationTypes() {
  RegisterEnums();
  RegisterSoundAndPointer();
  RegisterAnimationRecords();
}
