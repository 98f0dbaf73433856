/*
 * Plays the plug-in's part on the desktop. Each call is recorded and logged, then answered from a
 * scripted list or, without one, by built-in rules that follow the settings. Answers never go out
 * inside the call that caused them: they wait in pending_ until Tick finds them due and posts them
 * to PluginBridge. Calls also switch the flags behind IsShowing, and a timed ad's flag is cleared
 * by the follow-up queued with its closing answer. The object is a service of the current Runtime,
 * so one must exist before Get.
 */
#include "engine/device/DesktopPlugin.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "engine/device/PluginBridge.h"
#include "engine/base/Runtime.h"
#include "engine/net/Json.h"
#include "engine/net/Settings.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"

namespace engine {

DesktopPluginSettings DesktopPluginSettings::Load() {
  DesktopPluginSettings s;
  // A phone reports the country it is set to; the desktop's is its locale's, unless the settings say.
  s.country = Device::SystemCountry();
  auto j = SettingsFile::Section("desktopPlugin");
  SettingsFile::Read(j, "silent", s.silent);
  SettingsFile::Read(j, "callbackObject", s.callbackObject);
  SettingsFile::Read(j, "bannerReady", s.bannerReady);
  SettingsFile::Read(j, "bannerHeight", s.bannerHeight);
  SettingsFile::Read(j, "interstitialReady", s.interstitialReady);
  SettingsFile::Read(j, "rewardedReady", s.rewardedReady);
  SettingsFile::Read(j, "rewardGranted", s.rewardGranted);
  SettingsFile::Read(j, "nativeReady", s.nativeReady);
  SettingsFile::Read(j, "adSeconds", s.adSeconds);
  SettingsFile::Read(j, "country", s.country);
  SettingsFile::Read(j, "storeParameters", s.storeParameters);
  SettingsFile::Read(j, "answersLogin", s.answersLogin);
  SettingsFile::Read(j, "installedApps", s.installedApps);
  return s;
}

DesktopPlugin& DesktopPlugin::Get() { return Runtime::Current().Service<DesktopPlugin>(); }

void DesktopPlugin::OnCall(const std::string& className, const std::string& method,
                           const std::optional<std::string>& argument) {
  // Recorded before the silent check, so the call lists are complete in silent mode too.
  calls_.push_back({method, argument, Clock::UnscaledTime(), Clock::FrameCount()});
  Log::Info("Plug-in call " + className + "." + method + (argument ? "(\"" + *argument + "\")" : "()"));
  if (settings.silent) return;
  // A script replaces AnswerOwn entirely, its showing_ changes included: with answers set for
  // "ShowBanner" the banner is not marked as showing. An empty list is found here as well and
  // queues nothing.
  auto it = scripted_.find(method);
  if (it != scripted_.end()) {
    for (auto& a : it->second) Queue(a);
    return;
  }
  AnswerOwn(method);
}

void DesktopPlugin::AnswerOwn(const std::string& m) {
  const DesktopPluginSettings& s = settings;
  // With adSeconds at 0 the answer has no time to wait for, and Queue sends it on the next frame
  // instead.
  auto later = [&](std::string method, std::optional<std::string> text = std::nullopt) {
    PluginAnswer a;
    a.method = std::move(method);
    a.text = std::move(text);
    a.afterSeconds = s.adSeconds;
    return a;
  };
  auto now = [](std::string method, std::optional<std::string> text = std::nullopt) {
    PluginAnswer a;
    a.method = std::move(method);
    a.text = std::move(text);
    return a;
  };
  // Holds only this, by value. The follow-ups below copy it into pending_, where it is used after
  // AnswerOwn has returned; capturing show by reference there would leave it dangling.
  auto show = [this](PluginAd ad, bool on) { showing_[static_cast<int>(ad)] = on; };

  if (m == "UMengStart") {
    // The plug-in starts its ad networks; what is ready reports itself.
    if (s.interstitialReady) Queue(now("ADInterIsReady", ""));
    if (s.rewardedReady) Queue(now("RewardSuccess", ""));
  } else if (m == "IsBannerReady") {
    // A banner that is not ready gets no answer at all, unlike a rewarded video, which reports
    // RewardFailed.
    if (s.bannerReady) Queue(now("getBannerHeight", std::to_string(BannerPixels())));
  } else if (m == "ShowBanner") {
    if (!s.bannerReady) return;
    show(PluginAd::Banner, true);
    Queue(now("getBannerHeight", std::to_string(BannerPixels())));
  } else if (m == "HideBanner") {
    show(PluginAd::Banner, false);
  } else if (m == "ShowAdmobInterstitial" || m == "ShowChartBoostInterstitial" || m == "ShowInterstitialJuHe") {
    if (!s.interstitialReady) return;
    show(PluginAd::Interstitial, true);
    // The flag stays on for adSeconds and goes off in Tick just before the callback is posted, so
    // a handler that asks IsShowing already sees the ad gone.
    Queue(later("HuaWeiInterFinish", ""), [show] { show(PluginAd::Interstitial, false); });
  } else if (m == "IsRewardVideoReady" || m == "RewardReload") {
    Queue(now(s.rewardedReady ? "RewardSuccess" : "RewardFailed", ""));
  } else if (m == "ShowRewardVideo") {
    if (!s.rewardedReady) {
      Queue(now("RewardFailed", ""));
      return;
    }
    show(PluginAd::Rewarded, true);
    // The reward is decided when the video starts; changing rewardGranted while it is up does not
    // alter the queued answer.
    Queue(later(s.rewardGranted ? "RewardFinish" : "RewardClose", ""), [show] { show(PluginAd::Rewarded, false); });
  } else if (m == "IsNativeReady") {
    if (s.nativeReady) Queue(now("onNativeSuccess", ""));
  } else if (m == "showNative") {
    if (s.nativeReady) show(PluginAd::Native, true);
  } else if (m == "closeNative") {
    show(PluginAd::Native, false);
  } else if (m == "GetCountry") {
    Queue(now("SetCountry", s.country));
  } else if (m == "GetPara") {
    Queue(now("SetHuaWeiPara", s.storeParameters));
  } else if (m == "GetAppList") {
    Queue(now("SetAppList", Join(s.installedApps, ",")));
  } else if (m == "initLogin") {
    if (s.answersLogin) Queue(now("VivoLoginEnd", ""));
  }
  // Every other call is only recorded: the plug-in does its work without answering.
}

std::vector<PluginCall> DesktopPlugin::CallsTo(std::string_view method) const {
  std::vector<PluginCall> out;
  for (auto& c : calls_)
    if (c.method == method) out.push_back(c);
  return out;
}

int DesktopPlugin::CountCalls(std::string_view method) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](auto& c) { return c.method == method; }));
}

std::vector<std::string> DesktopPlugin::CallNames() const {
  std::vector<std::string> out;
  for (auto& c : calls_) out.push_back(c.method);
  return out;
}

void DesktopPlugin::SetAnswers(const std::string& call, std::vector<PluginAnswer> answers) {
  scripted_[call] = std::move(answers);
}

// Goes around OnCall, so neither the silent setting nor the scripts apply and no call is recorded.
void DesktopPlugin::Send(PluginAnswer answer) { Queue(std::move(answer)); }

// The enum value is the index, so showing_ needs one entry for each PluginAd; a new kind needs a
// longer array.
bool DesktopPlugin::IsShowing(PluginAd ad) const { return showing_[static_cast<int>(ad)]; }

int DesktopPlugin::BannerPixels() const {
  const int w = Screen::WindowWidth(), h = Screen::WindowHeight();
  if (w <= 0 || h <= 0 || w >= h) return settings.bannerHeight;
  // With bannerHeight 150, a 720 by 1280 window gives 150 * 720 / 1280 = 84.375, rounded to 84. A
  // square or wide window, or one without a size yet, has taken the plain height above.
  return static_cast<int>(std::lround(static_cast<double>(settings.bannerHeight) * w / h));
}

void DesktopPlugin::Queue(PluginAnswer answer, std::function<void()> then) {
  Pending p;
  // A positive number of seconds wins over afterFrames when both are given.
  p.byTime = answer.afterSeconds > 0;
  p.dueTime = Clock::UnscaledTime() + answer.afterSeconds;
  // At least one frame ahead: an answer queued in frame 10 with afterFrames 0 is due in frame 11.
  p.dueFrame = Clock::FrameCount() + static_cast<uint64_t>(std::max(1, answer.afterFrames));
  // Filled in now, so a later change of callbackObject does not redirect answers already waiting.
  if (answer.object.empty()) answer.object = settings.callbackObject;
  p.answer = std::move(answer);
  p.then = std::move(then);
  pending_.push_back(std::move(p));
}

void DesktopPlugin::Tick() {
  const uint64_t frame = Clock::FrameCount();
  const double now = Clock::UnscaledTime();
  // Due answers leave in the order they were queued.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // The small margin absorbs rounding in the clock's sums, so an answer is not held a frame
    // longer for a time that falls just short of dueTime.
    bool isDue = it->byTime ? now + 1e-9 >= it->dueTime : frame >= it->dueFrame;
    if (isDue) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Runs after the due answers have left pending_, so a follow-up that queued something new would
  // not disturb the loop above.
  for (auto& p : due) {
    if (p.then) p.then();
    PluginBridge::Post(p.answer.object, p.answer.method, p.answer.text);
  }
}

}  // namespace engine
