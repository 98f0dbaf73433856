#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/EngineUse.h"
#include "src/scenes/pethouse/MicrophoneTake.h"

class BGSoundPlay;
class LianGePetCtrl;

// The singing room's recording form: sing for up to 15 s while the pet sings along, stop, play back.
class LianGeFangGameManager : public Component {
 public:
  Ref<LianGePetCtrl> lianGePetCtrl;
  Ref<AudioSource> aud;
  Ref<Text> txt;
  Ref<Button> Startbtn;
  Ref<Button> Endbtn;
  Ref<Button> Playbtn;
  bool isHaveMicrophone = false;
  std::vector<std::string> devices;
  std::string device;
  Ref<Text> soundPowerTxt;
  Ref<BGSoundPlay> bGSoundPlay;
  Ref<SceneObject> btnPack;
  Ref<Button> nextBtn;
  bool isRecording = false;
  bool isRePlaying = false;
  float maxVolume = 0;
  CallbackList<> finEvent;

  static constexpr float kTakeSeconds = 15;
  static constexpr float kSingLevel = 0.02f;

  void OnCreated() override;
  void OnFrame() override;
  // A room left mid-take must not keep the microphone open for the rest of the run.
  void OnDestroyed() override;
  void Play() {}
  void OnClickStartBtn();
  void OnClickEndBtn();
  void OnClickPlayBtn();
  float GetMaxVolume();
  void Finish();

  static void Register();

 private:
  MicrophoneTake Take() const;
};
