/*
 * Runs a timed microphone take and its playback from a set of buttons. OnCreated looks for a
 * device and copies the result into the component's own fields; Take packs those fields into a
 * temporary MicrophoneTake when its helpers are needed. Starting sets isRecording, which has
 * OnFrame measure the input and call the pet above a threshold, until a stop press or the delayed
 * call ends the take. Playback sets isRePlaying, so that OnFrame can notice the clip ending and
 * resume the background sound.
 */
#include "src/scenes/pethouse/LianGeFangGameManager.h"

#include "engine/audio/Microphone.h"
#include "src/core/BGSoundPlay.h"
#include "src/core/LimitExec.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/screens/BlackViewTransition.h"
#include "src/scenes/pethouse/LianGePetCtrl.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"

void LianGeFangGameManager::Register() {
  using M = LianGeFangGameManager;
  TypeRegistry::Get()
      .ComponentType<M>("LianGeFangGameManager")
      .Field("lianGePetCtrl", &M::lianGePetCtrl)
      .Field("txt", &M::txt)
      .Field("Startbtn", &M::Startbtn)
      .Field("Endbtn", &M::Endbtn)
      .Field("Playbtn", &M::Playbtn)
      .Field("soundPowerTxt", &M::soundPowerTxt)
      .Field("bGSoundPlay", &M::bGSoundPlay)
      .Field("btnPack", &M::btnPack)
      .Field("nextBtn", &M::nextBtn)
      .Field("finEvent", &M::finEvent)
      .Method("Play", &M::Play)
      .Method("OnClickStartBtn", &M::OnClickStartBtn)
      .Method("OnClickEndBtn", &M::OnClickEndBtn)
      .Method("OnClickPlayBtn", &M::OnClickPlayBtn)
      .Method("Finish", &M::Finish);
}

MicrophoneTake LianGeFangGameManager::Take() const {
  MicrophoneTake t;
  t.isHaveMicrophone = isHaveMicrophone;
  t.devices = devices;
  t.device = device;
  t.maxVolume = maxVolume;
  return t;
}

void LianGeFangGameManager::OnCreated() {
  XiangFaKuangCtrl::Instance()->ChangeShowNames({"照相", "厨房"});
  aud.Reset(GetObject()->GetComponent<AudioSource>());
  MicrophoneTake::Bind(Startbtn.Get(), [this] { OnClickStartBtn(); }, this);
  MicrophoneTake::Bind(Endbtn.Get(), [this] { OnClickEndBtn(); }, this);
  MicrophoneTake::Bind(Playbtn.Get(), [this] { OnClickPlayBtn(); }, this);
  MicrophoneTake::Bind(nextBtn.Get(), [this] { Finish(); }, this);
  MicrophoneTake t;
  t.Find(txt.Get());
  isHaveMicrophone = t.isHaveMicrophone;
  devices = t.devices;
  device = t.device;
}

void LianGeFangGameManager::OnDestroyed() { Take().EndIfRecording(); }

void LianGeFangGameManager::OnClickStartBtn() {
  if (isRecording) return;
  // Set before the microphone check: without a device the bar still runs for 15 s, and the delayed
  // end call clears the flag.
  isRecording = true;
  if (aud) aud->Stop();
  if (bGSoundPlay) bGSoundPlay->Resume();
  PetHouseTools::BarShowWithZero();
  PetHouseTools::BarMove(1, kTakeSeconds);
  CallLater("OnClickEndBtn", kTakeSeconds);
  if (!isHaveMicrophone || Microphone::IsRecording(device)) return;
  auto clip = Microphone::Start(device, true, MicrophoneTake::kLoopSeconds, MicrophoneTake::kRate);
  if (aud) aud->clip = clip;
}

void LianGeFangGameManager::OnClickEndBtn() {
  // Without this, a take stopped by hand at 5 s and restarted at 8 s would be cut off 7 s in, when
  // the first take's 15 s call came due.
  CancelCalls("OnClickEndBtn");
  PetHouseTools::BarHide(0);
  if (bGSoundPlay) bGSoundPlay->Resume();
  // Cleared with or without a microphone, so start works again on a device without one.
  isRecording = false;
  if (!isHaveMicrophone) return;
  Take().EndIfRecording();
  isRePlaying = false;
  if (aud && aud->IsPlaying()) aud->Stop();
}

void LianGeFangGameManager::OnClickPlayBtn() {
  if (!isHaveMicrophone || Microphone::IsRecording(device) || !aud || !aud->clip) return;
  isRePlaying = true;
  aud->Play();
}

float LianGeFangGameManager::GetMaxVolume() {
  MicrophoneTake t = Take();
  const float level = t.Level(aud.Get(), soundPowerTxt.Get());
  // Take returned a copy, so the new reading would be lost with it unless stored back in the field
  // here.
  maxVolume = t.maxVolume;
  return level;
}

void LianGeFangGameManager::OnFrame() {
  // isRecording is tested first, so the microphone position and the clip are not read between
  // takes.
  if (isRecording && GetMaxVolume() > kSingLevel && lianGePetCtrl) lianGePetCtrl->Play();
  if (isRePlaying && aud && !aud->IsPlaying()) {
    isRePlaying = false;
    if (bGSoundPlay) bGSoundPlay->Resume();
  }
}

void LianGeFangGameManager::Finish() {
  // Drops repeat presses for 10 s, so the fade and the delayed thought frame are not started
  // twice.
  if (!LimitExec::Instance()->IsUsable("Finish", 10, this)) return;
  BlackViewTransition::GetActiveBlackView()->Play(
      this,
      [self = this] {
        if (self->btnPack) self->btnPack->SetActive(false);
        if (self->nextBtn) self->nextBtn->GetObject()->SetActive(false);
      },
      nullptr);
  // The scene's thought frame once the black has cleared, whatever becomes of the manager.
  MySuperInvoke::Run(1.0f, [] { XiangFaKuangCtrl::Instance()->Play(); });
}
