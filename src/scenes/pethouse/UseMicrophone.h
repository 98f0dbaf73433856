#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/EngineUse.h"

class BGSoundPlay;

// A bare record-and-play panel with the same three buttons.
class UseMicrophone : public Component {
 public:
  Ref<AudioSource> aud;
  Ref<Text> txt;
  Ref<Button> Startbtn;
  Ref<Button> Endbtn;
  Ref<Button> Playbtn;
  bool isHaveMicrophone = false;
  std::vector<std::string> devices;
  std::string device;
  Ref<BGSoundPlay> bGSoundPlay;
  float maxVolume = 0;
  Ref<Text> soundPowerTxt;

  void OnCreated() override;
  void OnDestroyed() override;
  void OnClickStartBtn();
  void OnClickEndBtn();
  void OnClickPlayBtn();
  float GetMaxVolume();

  static void Register();
};
