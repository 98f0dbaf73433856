#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// How the stand-in answers: section "desktopPlugin" of the settings file (see
// engine/net/Settings.h), or set by tests on DesktopPlugin::Get().settings.
struct DesktopPluginSettings {
  bool silent = false;                         // answers nothing at all
  std::string callbackObject = "MyADManager";  // the object its callbacks are addressed to
  bool bannerReady = true;
  // Screen pixels, held sideways; an upright window shows less (DesktopPlugin::BannerPixels).
  int bannerHeight = 150;
  bool interstitialReady = true;
  bool rewardedReady = true;
  bool rewardGranted = true;  // a watched video earns its reward; false: closed without
  bool nativeReady = true;
  double adSeconds = 1.0;  // how long an interstitial or rewarded video stays up (unscaled time)
  std::string country = "US";  // Load: the locale's country (Device::SystemCountry) unless set
  std::vector<std::string> installedApps;
  // Domestic editions: the package name; overseas: store code, "|", package.
  std::string storeParameters = "com.playbox.game";
  bool answersLogin = true;

  static DesktopPluginSettings Load();
};

// One call the game made into the plug-in.
struct PluginCall {
  std::string method;
  std::optional<std::string> argument;
  double time = 0;  // unscaled seconds since start
  uint64_t frame = 0;
};

// A callback the stand-in sends: after a number of frames or seconds of unscaled time (whichever
// is given; neither: at the start of the next frame), to the callback object unless one is named.
struct PluginAnswer {
  std::string method;
  std::optional<std::string> text;
  int afterFrames = 0;
  double afterSeconds = 0;
  std::string object;
};

enum class PluginAd { Banner, Interstitial, Rewarded, Native };

// The desktop stand-in for the studio's plug-in: answers calls as the plug-in would, from its
// settings, and records every call. Tests replace answers and send callbacks of their own.
class DesktopPlugin {
 public:
  static DesktopPlugin& Get();

  DesktopPluginSettings settings;

  // A call from the bridge.
  void OnCall(const std::string& className, const std::string& method, const std::optional<std::string>& argument);

  const std::vector<PluginCall>& Calls() const { return calls_; }
  std::vector<PluginCall> CallsTo(std::string_view method) const;
  int CountCalls(std::string_view method) const;
  // Methods called, in order (a compact form for tests).
  std::vector<std::string> CallNames() const;
  void ClearCalls() { calls_.clear(); }

  // From now on call answers with these instead of the stand-in's own (an empty list: no answer).
  void SetAnswers(const std::string& call, std::vector<PluginAnswer> answers);
  void ClearAnswers() { scripted_.clear(); }
  // A callback of the plug-in's own accord; sent even in silent mode.
  void Send(PluginAnswer answer);

  // An ad the stand-in is "showing" (the desktop draws a placeholder while it is).
  bool IsShowing(PluginAd ad) const;
  // The banner's height in window pixels as it shows now, at the window's foot, and as it is
  // reported: bannerHeight in a window held sideways. A phone's banner scales with the screen's width,
  // so a window held upright (where a landscape game is letterboxed, its band above the banner) shows
  // it scaled by its width over its height: the banner the same phone would show, turned upright.
  int BannerPixels() const;

  // Hands due callbacks to the bridge; the device module runs it at the start of each frame.
  void Tick();
  size_t PendingAnswers() const { return pending_.size(); }

 private:
  struct Pending {
    PluginAnswer answer;
    uint64_t dueFrame = 0;
    double dueTime = 0;
    bool byTime = false;
    std::function<void()> then;
  };
  void Queue(PluginAnswer answer, std::function<void()> then = {});
  void AnswerOwn(const std::string& method);

  std::vector<PluginCall> calls_;
  std::unordered_map<std::string, std::vector<PluginAnswer>> scripted_;
  std::vector<Pending> pending_;
  bool showing_[4] = {false, false, false, false};
};

}  // namespace engine
