#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

// The singing room's music maker: a 30 s take of instrument presses over a backing track, written
// into a timed list that the replay button plays back with the same timing.
class LianGeFangGameManager2 : public Component {
 public:
  struct MusicItem {
    int BGIndex = -1;     // -1: no track change
    int soundIndex = -1;  // -1: no button press
    float startTime = 0;  // seconds after the take began
  };

  Ref<Transform> pet;
  std::vector<Ref<ParticleSystem>> liZiArray;
  std::vector<Ref<SceneObject>> yinXiangArray;
  Ref<SceneObject> btnPack;
  Ref<Button> playBtn;
  Ref<Button> replayBtn;
  Ref<SceneObject> btnPack2;
  std::vector<Ref<Button>> btnArray;
  std::vector<std::string> soundNameArray;
  Ref<Button> bgChangeBtn;
  std::vector<std::shared_ptr<AudioClip>> bgSoundArray;
  std::shared_ptr<AudioClip> bgSoundOld;
  Ref<Button> nextBtn;
  std::vector<MusicItem> saveList;
  Ref<SceneObject> effect;
  double gameStartTime = 0;
  bool isPlaying = false;
  int bgIndex = 0;
  double replayStartTime = 0;
  bool isReplaying = false;
  int replaySchedule = 0;
  CallbackList<> finEvent;

  static constexpr float kTakeSeconds = 30;

  void OnCreated() override;
  void OnFrame() override;
  void Play();
  void Replay();
  void BtnClick(int btnIndex);
  void BGChangeBtnClick();
  void PlaySound(int soundIndex);
  void PlayBG(int soundIndex);
  void PlayEnd();
  void YinXiangSpring();
  void JumpAnimStart();
  void JumpAnimEnd();
  void Finish();

  static void Register();

 private:
  void Pulse();
};
