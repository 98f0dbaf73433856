// MyADManager's start-up with the plug-in, edition by edition, and the plug-in's answers to it.
#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "src/core/MyAppLanguage.h"
#include "src/publishing/LoadingAnim.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/MyADManagerShared.h"
#include "src/publishing/ShellPeers.h"

using namespace ad_manager;

namespace {

constexpr const char* kQuanXian = "权限获取";
constexpr const char* kGetQuanXian = "权限获取GetQuanXian";

// Both start canvases take the plug-in's start-up answers; a scene may hold either, both or neither.
void ToStartCanvases(const char* what, const std::function<void(StartCanvasPeer&)>& give) {
  StartCanvasPeer* overseas = ShellPeers::OverseasCanvas();
  if (overseas) give(*overseas);
  StartCanvasPeer* domestic = ShellPeers::DomesticCanvas();
  if (domestic) give(*domestic);
  // Logged only when neither canvas took the answer, which is then dropped; it is not kept for a
  // canvas that appears later.
  if (!overseas && !domestic) Log::Info(std::string("ADS ") + what + ": no start canvas");
}

}  // namespace

void MyADManager::Init() {
  // Once per run, whichever path asks first.
  if (initDone_) return;
  // Set before the work begins, so a call that comes back in while starting returns at once.
  initDone_ = true;
  Log::Info("Init MyADManager");
  // No opening ad is requested in this branch; it comes from ADInitStart, shortly after Init.
  if (IsGuoNei()) {
    Log::Info("Init GuoNei");
    if (LoadingAnim* bar = LoadingAnim::Instance()) bar->GetObject()->SetActive(false);
    GetHuaWeiPara();
    GetAppList();
    isPlaying = true;
    return;
  }
  if (aDType == ADType::Google) {
    Log::Info("Init Google");
    ShowOpenAD();
    // Calls ShowBanner directly, so the scene and dialog checks of StaticShowBanner do not apply
    // to this first banner.
    Later(0.1f, [](MyADManager& m) { m.ShowBanner(); });
    GetHuaWeiPara();
    GetAppList();
    // Once this has run, a late HonorInitEnd returns at its first test.
    Later(1, [](MyADManager& m) { m.isFirstStart = false; });
  } else if (aDType == ADType::HonorHaiWai) {
    Log::Info("Init HonorHaiWai");
    ShowOpenAD();
    GetHuaWeiPara();
    GetAppList();
    Later(1, [](MyADManager& m) { m.isFirstStart = false; });
  }
}

// isFirstStart lets this through once. Vivo leaves early and reaches ADInitStart through
// VivoLoginEnd; the other editions get there directly or after the dialog delay.
void MyADManager::HonorInitEnd() {
  if (!isFirstStart) return;
  isFirstStart = false;
  if (aDType == ADType::Vivo) {
    if (isVivoJuHe) {
      VivoLoginEnd("");
    } else {
      // The delay follows the time scale: 0.5 at scale 1, 0.25 at scale 0.5 and none at 0. Should
      // a login report also reach VivoLoginEnd, adInitStarted_ keeps start-up from running twice.
      Later(Clock::TimeScale() * 0.5f, [](MyADManager& m) { m.VivoLoginEnd(""); });
      Plugin("initLogin");
    }
    return;
  }
  // Oppo asks for its permission dialog once; start-up goes on half a second after the request.
  bool dialogAsked = false;
  if (aDType == ADType::Oppo) {
    // Has to be read before ShowAuthority, which writes this key; read afterwards it would be
    // false each time and the wait for the dialog would be lost.
    dialogAsked = !KeyValueStore::HasKey(kQuanXian);
    ShowAuthority();
    // This path returns here and so never reaches the GetQuanXian step below.
    if (isOppoGame) {
      if (dialogAsked) Later(0.5f, [](MyADManager& m) { m.ADInitStart(); });
      else ADInitStart();
      return;
    }
  }
  // The key is written only when the request is really made, so Honor asks once, and a start with
  // isHuoQuQuanXian off leaves the question open for a later one.
  if (!IsGuanBiQuanXian && !KeyValueStore::HasKey(kGetQuanXian)) {
    if (aDType == ADType::Honor && isHuoQuQuanXian) {
      Plugin("GetQuanXian");
      Log::Info("获取权限");
      KeyValueStore::SetInt(kGetQuanXian, 1);
    } else {
      Log::Info("不获取权限");
    }
  }
  if (dialogAsked) Later(0.5f, [](MyADManager& m) { m.ADInitStart(); });
  else ADInitStart();
}

void MyADManager::ADInitStart() {
  if (adInitStarted_) return;
  adInitStarted_ = true;
  Plugin("UMengStart");
  // A language other than these two sends nothing, leaving the plug-in's own setting.
  const MyAppLanguageType language = MyAppLanguage::Instance()->Get();
  if (language == MyAppLanguageType::Chinese) FCM_Language("cn");
  else if (language == MyAppLanguageType::English) FCM_Language("en");
  // Init runs first, then the opening ad 0.1 later. For Google and HonorHaiWai, Init has already
  // requested that ad, so openShown_ turns the second call into nothing.
  Later(0.2f, [](MyADManager& m) {
    m.Init();
    m.Later(0.1f, [](MyADManager& mm) { mm.ShowOpenAD(); });
  });
}

void MyADManager::ShowAuthority() {
  if (KeyValueStore::HasKey(kQuanXian)) return;
  Plugin("showAuthority");
  // Marks that the dialog was requested, whatever the player answers, so later runs do not ask
  // again.
  KeyValueStore::SetInt(kQuanXian, 1);
}

void MyADManager::ShowOpenAD() {
  if (openShown_) return;
  openShown_ = true;
  Log::Info("ADS ShowOpenAD");
  Plugin("showOpen");
}

void MyADManager::GetHuaWeiPara() {
  Log::Info("ADS GetHuaWeiPara");
  Plugin("GetPara");
}

void MyADManager::GetAppList() {
  if (aDType == ADType::Google) {
    // Google's list is not asked for; an empty one goes through the same callback, so the start
    // canvases still get an answer.
    SetAppList("");
    return;
  }
  Plugin("GetAppList");
}

void MyADManager::GetCountry() {
  Log::Info("ADS GetCountry");
  Plugin("GetCountry");
}

void MyADManager::FCM_Language(const std::string& pStr) {
  // Any value but "cn" selects English.
  Plugin(pStr == "cn" ? "ChangeLanguage_cn" : "ChangeLanguage_en");
}

// ---- start-up callbacks ----

void MyADManager::SetAppList(const std::string& value) {
  // Counted only: the names themselves stay on the device.
  Log::Info("ADS Java触发 SetAppList " + std::to_string(Split(value, ",", false).size()) + " packages");
  ToStartCanvases("SetAppList", [&](StartCanvasPeer& c) { c.SetAppList(value); });
}

void MyADManager::SetHuaWeiPara(const std::string& value) {
  Log::Info("ADS Java触发 SetHuaWeiPara:" + value);
  ToStartCanvases("SetHuaWeiPara", [&](StartCanvasPeer& c) { c.SetPara(value); });
}

void MyADManager::SetCountry(const std::string& value) {
  Log::Info("ADS Java触发 SetCountry:" + value);
  // Only the overseas canvas takes a country; a domestic one on its own gets nothing.
  if (StartCanvasPeer* overseas = ShellPeers::OverseasCanvas()) overseas->SetCountry(value, true);
  else Log::Info("ADS SetCountry: no overseas start canvas");
}

void MyADManager::VivoLoginEnd(const std::string&) {
  if (isHuoQuQuanXian) ShowAuthority();
  // Sets normal speed whatever the scale was before, ahead of the delayed steps that ADInitStart
  // queues.
  Clock::SetTimeScale(1);
  ADInitStart();
}

void MyADManager::onOpenSuccess(const std::string&) { Log::Info("ADS Java触发 onOpenSuccess"); }
void MyADManager::onOpenFail(const std::string&) { Log::Info("ADS Java触发 onOpenFail"); }
void MyADManager::onOpenEnd(const std::string&) { Log::Info("ADS Java触发 onOpenEnd"); }

void MyADManager::CloseMusic() {
  Audio::SetMusicVolume(0);
  Audio::SetMusicOn(false);
}

void MyADManager::OpenMusic() {
  // Goes back to full volume, not to the level in force before CloseMusic.
  Audio::SetMusicVolume(1);
  Audio::SetMusicOn(true);
}

// From here banners, native ads and gated interstitials are refused, and rewarded videos grant
// their reward at once. An ad already on screen is not taken down.
void MyADManager::HideAD() { IsHideAllAD = true; }
