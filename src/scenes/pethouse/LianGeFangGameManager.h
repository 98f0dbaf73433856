#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/EngineUse.h"

class BGSoundPlay;
class LianGePetCtrl;

// The microphone side the singing room and the bare record panel share: the device found when
// created, the level of the take, and the recording ended when the owner goes.
struct MicrophoneTake {
  bool isHaveMicrophone = false;
  std::vector<std::string> devices;
  std::string device;
  float maxVolume = 0;

  // Fills the device fields and the status line.
  void Find(Text* txt);
  // The first of the 128 samples ending at the write position; 0, and nothing changed, while the
  // position is below 127.
  float Level(AudioSource* aud, Text* soundPowerTxt);
  bool Recording() const;
  void EndIfRecording() const;
};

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

// The singing pet: its mouth opens three times and it sparkles, at most once a second.
class LianGePetCtrl : public Component {
 public:
  Ref<SceneObject> zuiGO;
  Ref<ParticleSystem> liZi;
  CallbackList<> finEvent;

  void OnCreated() override;
  void Play();
  void Anim1Time();
  void Finish() { finEvent.Invoke(); }

  static void Register();
};

// The stage's loudspeakers, pulsing twice a second.
class LianGeBG : public Component {
 public:
  std::vector<Ref<SceneObject>> yinXiangArray;
  CallbackList<> finEvent;

  void OnFrame() override;
  void Play();
  void Finish() { finEvent.Invoke(); }

  static void Register();
};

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
