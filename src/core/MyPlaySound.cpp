/*
 * Maps sound names to audio groups and forwards playing, looping and stopping to the engine's
 * Audio. The enum calls go through PlayDef, which looks the group up with NameOf and hands it to
 * Play.
 */
#include "src/core/MyPlaySound.h"

#include "engine/audio/Audio.h"

std::string MyPlaySound::NameOf(SoundName soundName) {
  switch (soundName) {
    case SoundName::Btn: return "click_btn";
    case SoundName::MusicBtn: return "dianji";
    case SoundName::SmallSuccess: return "小成功";
    case SoundName::Cheer: return "hecai";
    case SoundName::ChangeItem: return "换装小件";
    case SoundName::Error: return "错误音";
    case SoundName::Failure: return "失败";
  }
  // Reached by a number that matches no enumerator; Play then gets the empty name and returns
  // without a sound.
  return "";
}

void MyPlaySound::Play(std::string_view musicName, float delay) {
  // The empty name is "no sound", not a missing group worth a log line.
  if (musicName.empty()) return;
  engine::Audio::Play(musicName, delay, 1);
}

void MyPlaySound::PlayDef(SoundName soundName, float delay) { Play(NameOf(soundName), delay); }
void MyPlaySound::SmallSuccess() { PlayDef(SoundName::SmallSuccess, 0); }
void MyPlaySound::Success() { PlayDef(SoundName::Cheer, 0); }
void MyPlaySound::Stop(std::string_view musicName) { engine::Audio::Stop(musicName); }
void MyPlaySound::PlayLoop(std::string_view musicName) { engine::Audio::PlayLoop(musicName, 1); }
