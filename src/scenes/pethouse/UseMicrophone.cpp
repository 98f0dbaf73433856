#include "src/scenes/pethouse/UseMicrophone.h"

#include "engine/audio/Microphone.h"
#include "src/core/BGSoundPlay.h"
#include "src/scenes/pethouse/MicrophoneTake.h"

void UseMicrophone::Register() {
  using U = UseMicrophone;
  TypeRegistry::Get()
      .ComponentType<U>("UseMicrophone")
      .Field("txt", &U::txt)
      .Field("Startbtn", &U::Startbtn)
      .Field("Endbtn", &U::Endbtn)
      .Field("Playbtn", &U::Playbtn)
      .Field("bGSoundPlay", &U::bGSoundPlay)
      .Field("soundPowerTxt", &U::soundPowerTxt)
      .Method("OnClickStartBtn", &U::OnClickStartBtn)
      .Method("OnClickEndBtn", &U::OnClickEndBtn)
      .Method("OnClickPlayBtn", &U::OnClickPlayBtn);
}

void UseMicrophone::OnCreated() {
  aud.Reset(GetObject()->GetComponent<AudioSource>());
  MicrophoneTake::Bind(Startbtn.Get(), [this] {
    if (aud) aud->Stop();
    if (bGSoundPlay) bGSoundPlay->Play();
    OnClickStartBtn();
  }, this);
  MicrophoneTake::Bind(Endbtn.Get(), [this] { OnClickEndBtn(); }, this);
  MicrophoneTake::Bind(Playbtn.Get(), [this] {
    if (bGSoundPlay) bGSoundPlay->Stop();
    OnClickPlayBtn();
  }, this);
  MicrophoneTake t;
  t.Find(txt.Get());
  isHaveMicrophone = t.isHaveMicrophone;
  devices = t.devices;
  device = t.device;
}

void UseMicrophone::OnDestroyed() {
  if (isHaveMicrophone && Microphone::IsRecording(device)) Microphone::End(device);
}

void UseMicrophone::OnClickStartBtn() {
  if (!isHaveMicrophone || Microphone::IsRecording(device)) return;
  auto clip = Microphone::Start(device, true, MicrophoneTake::kLoopSeconds, MicrophoneTake::kRate);
  if (aud) aud->clip = clip;
}

void UseMicrophone::OnClickEndBtn() {
  if (isHaveMicrophone && Microphone::IsRecording(device)) Microphone::End(device);
}

void UseMicrophone::OnClickPlayBtn() {
  if (!isHaveMicrophone || Microphone::IsRecording(device) || !aud || !aud->clip) return;
  aud->Play();
}

float UseMicrophone::GetMaxVolume() {
  MicrophoneTake t;
  t.isHaveMicrophone = isHaveMicrophone;
  t.device = device;
  const float level = t.Level(aud.Get(), soundPowerTxt.Get());
  maxVolume = t.maxVolume;
  return level;
}
