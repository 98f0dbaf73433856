/*
 * Ties a button to the music setting. A click flips the setting in Audio, then DisplayUpdate reads
 * it back and applies it to the master volume and the button's sprite. The two Toggle methods
 * change only the setting, so volume and sprite follow at the next DisplayUpdate.
 */
#include "src/core/MusicBtnScript.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "src/core/MyPlaySound.h"

// The method is given by name, so this string has to match the one in Register.
void MusicBtnScript::OnFirstFrame() { CallLater("Init", 0.5f); }

void MusicBtnScript::Init() {
  if (!btn) {
    Log::Warning("MusicBtnScript: no btn on " + Name());
    return;
  }
  btn->onClick.AddListener([this] { Click(); }, this);
  DisplayUpdate();
}

void MusicBtnScript::Click() {
  // The click is heard before the volume drops.
  MyPlaySound::Play("dianji", 0);
  Audio::SetMusicOn(!Audio::MusicOn());
  DisplayUpdate();
}

void MusicBtnScript::ToggleBGMusic(bool flag) { Audio::SetMusicOn(flag); }
void MusicBtnScript::ToggleSoundFx(bool flag) { Audio::SetEffectsOn(flag); }

void MusicBtnScript::DisplayUpdate() {
  bool on = Audio::MusicOn();
  Audio::SetMasterVolume(on ? 1.0f : 0.0f);
  // The volume is already set at this point, so it follows the setting even without a button to
  // draw on.
  if (!btn) return;
  if (Image* image = btn->GetObject()->GetComponent<Image>()) image->SetSprite(on ? openSprite : closeSprite);
}

void MusicBtnScript::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MusicBtnScript>("MusicBtnScript")
      .Field("btn", &MusicBtnScript::btn)
      .Field("openSprite", &MusicBtnScript::openSprite)
      .Field("closeSprite", &MusicBtnScript::closeSprite)
      .Method("Init", &MusicBtnScript::Init)
      .Method("ToggleBGMusic", &MusicBtnScript::ToggleBGMusic)
      .Method("ToggleSoundFx", &MusicBtnScript::ToggleSoundFx)
      .Method("DisplayUpdate", &MusicBtnScript::DisplayUpdate);
}
