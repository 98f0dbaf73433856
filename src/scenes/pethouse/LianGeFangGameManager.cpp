#include "src/scenes/pethouse/LianGeFangGameManager.h"

#include <cstdio>

#include "engine/audio/Microphone.h"
#include "src/core/BGSoundPlay.h"
#include "src/core/LimitExec.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/screens/BlackViewTransition.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/SmallWin.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"

namespace {

constexpr int kLoopSeconds = 10;
constexpr int kRate = 44100;
constexpr int kWindow = 128;

void Bind(Button* b, std::function<void()> fn, const Object* owner) {
  if (b) b->onClick.AddListener(std::move(fn), owner);
}

// The microphone's status line, read by a parent, in each language.
struct StatusWords {
  const char* found;  // followed by the microphone's name
  const char* none;
};
constexpr StatusWords kChineseStatus{"设备有麦克风:", "设备没有麦克风"};
constexpr StatusWords kEnglishStatus{"Microphone: ", "No microphone"};

}  // namespace

// ---------------------------------------------------------------- the shared microphone side

void MicrophoneTake::Find(Text* txt) {
  devices = Microphone::Devices();
  isHaveMicrophone = !devices.empty();
  device = isHaveMicrophone ? devices.front() : std::string();
  if (!txt) return;
  const StatusWords& words =
      MyAppLanguage::Instance()->Get() == MyAppLanguageType::English ? kEnglishStatus : kChineseStatus;
  txt->SetText(isHaveMicrophone ? words.found + device : std::string(words.none));
}

float MicrophoneTake::Level(AudioSource* aud, Text* soundPowerTxt) {
  const int start = Microphone::GetPosition(device) - (kWindow - 1);
  if (start < 0) return 0;
  float window[kWindow] = {};
  if (aud && aud->clip) aud->clip->GetData(window, kWindow, start);
  maxVolume = window[0];
  if (soundPowerTxt) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(maxVolume));
    soundPowerTxt->SetText(maxVolume > 0.01f ? std::string(buf) : std::string("0"));
  }
  return maxVolume;
}

bool MicrophoneTake::Recording() const { return isHaveMicrophone && Microphone::IsRecording(device); }

void MicrophoneTake::EndIfRecording() const {
  if (Recording()) Microphone::End(device);
}

// ---------------------------------------------------------------- the recording room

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
  Bind(Startbtn.Get(), [this] { OnClickStartBtn(); }, this);
  Bind(Endbtn.Get(), [this] { OnClickEndBtn(); }, this);
  Bind(Playbtn.Get(), [this] { OnClickPlayBtn(); }, this);
  Bind(nextBtn.Get(), [this] { Finish(); }, this);
  MicrophoneTake t;
  t.Find(txt.Get());
  isHaveMicrophone = t.isHaveMicrophone;
  devices = t.devices;
  device = t.device;
}

void LianGeFangGameManager::OnDestroyed() { Take().EndIfRecording(); }

void LianGeFangGameManager::OnClickStartBtn() {
  if (isRecording) return;
  isRecording = true;
  if (aud) aud->Stop();
  if (bGSoundPlay) bGSoundPlay->Resume();
  PetHouseTools::BarShowWithZero();
  PetHouseTools::BarMove(1, kTakeSeconds);
  CallLater("OnClickEndBtn", kTakeSeconds);
  if (!isHaveMicrophone || Microphone::IsRecording(device)) return;
  auto clip = Microphone::Start(device, true, kLoopSeconds, kRate);
  if (aud) aud->clip = clip;
}

void LianGeFangGameManager::OnClickEndBtn() {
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
  maxVolume = t.maxVolume;
  return level;
}

void LianGeFangGameManager::OnFrame() {
  if (isRecording && GetMaxVolume() > kSingLevel && lianGePetCtrl) lianGePetCtrl->Play();
  if (isRePlaying && aud && !aud->IsPlaying()) {
    isRePlaying = false;
    if (bGSoundPlay) bGSoundPlay->Resume();
  }
}

void LianGeFangGameManager::Finish() {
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

// ---------------------------------------------------------------- the pet and the loudspeakers

void LianGePetCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<LianGePetCtrl>("LianGePetCtrl")
      .Field("zuiGO", &LianGePetCtrl::zuiGO)
      .Field("liZi", &LianGePetCtrl::liZi)
      .Field("finEvent", &LianGePetCtrl::finEvent)
      .Method("Play", &LianGePetCtrl::Play)
      .Method("Anim1Time", &LianGePetCtrl::Anim1Time)
      .Method("Finish", &LianGePetCtrl::Finish);
}

void LianGePetCtrl::OnCreated() {
  if (zuiGO) MyUGUI::FadeImmediate(zuiGO.Get(), 0);
}

void LianGePetCtrl::Play() {
  if (!LimitExec::Instance()->IsUsable("Play", 1, this)) return;
  for (float at : {0.0f, 0.4f, 0.8f})
    MySuperInvoke::Run(this, at, [this] {
      Anim1Time();
    });
  SmallWin::Sparkle(liZi.Get());
}

void LianGePetCtrl::Anim1Time() {
  SceneObject* mouth = zuiGO.Get();
  if (!mouth) return;
  MyUGUI::Fade(mouth, 1.0f, 0.1f);
  mouth->SetActive(true);
  MySuperInvoke::Run(mouth, 0.2f, [mouth] { MyUGUI::Fade(mouth, 0.0f, 0.1f); });
}

void LianGeBG::Register() {
  TypeRegistry::Get()
      .ComponentType<LianGeBG>("LianGeBG")
      .Field("yinXiangArray", &LianGeBG::yinXiangArray)
      .Field("finEvent", &LianGeBG::finEvent)
      .Method("Play", &LianGeBG::Play)
      .Method("Finish", &LianGeBG::Finish);
}

void LianGeBG::OnFrame() {
  if (LimitExec::Instance()->IsUsable("Play", 0.5f, this)) Play();
}

void LianGeBG::Play() {
  for (const auto& s : yinXiangArray)
    if (SceneObject* o = s.Get()) MyUGUI::Spring(o->GetTransform(), 0.2f);
}

// ---------------------------------------------------------------- the bare panel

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
  Bind(Startbtn.Get(), [this] {
    if (aud) aud->Stop();
    if (bGSoundPlay) bGSoundPlay->Play();
    OnClickStartBtn();
  }, this);
  Bind(Endbtn.Get(), [this] { OnClickEndBtn(); }, this);
  Bind(Playbtn.Get(), [this] {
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
  auto clip = Microphone::Start(device, true, kLoopSeconds, kRate);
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
