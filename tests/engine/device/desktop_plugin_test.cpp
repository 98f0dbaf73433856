/*
 * Checks how the desktop plug-in plays the part of the real one. A call made through PluginBridge
 * gets answers chosen from the settings, or from a script given to SetAnswers, and these come back
 * as callbacks in a later frame, where the receiver records them with the frame number. Ads stay
 * on show for adSeconds before they answer, silent mode holds answers back, and Send delivers
 * callbacks no call asked for. The last test restarts the harness to reload the settings from
 * settings.json, with the locale supplying the default country.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "DeviceTestSupport.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/device/DeviceSettings.h"
#include "engine/net/NetSettings.h"

using namespace engine;
using namespace devicetest;

namespace {

// The receiver listens to these names only. CloseBanner is not among them, so the silent mode test
// has to register it separately.
const std::vector<std::string> kCallbacks = {
    "SetAppList",   "SetHuaWeiPara", "SetCountry",        "VivoLoginEnd",   "getBannerHeight", "RewardSuccess",
    "RewardFailed", "ADInterIsReady", "RewardFinish",     "RewardClose",    "onNativeSuccess", "HuaWeiInterFinish"};

using DesktopPluginTest = DeviceTest;

TEST_F(DesktopPluginTest, AnswersFromItsSettingsOnTheNextFrame) {
  // A reference to the live settings, so the changes made by a case's setup reach the plug-in at
  // once.
  auto& s = DesktopPlugin::Get().settings;
  s.country = "JP";
  s.installedApps = {"com.studio.a", "com.studio.b"};
  s.storeParameters = "C123|com.playbox.game";
  s.bannerHeight = 168;
  // Each row gives a call, a change to the settings and the answers expected in order. An empty
  // list means the call must stay unanswered.
  struct Case {
    const char* call;
    std::function<void()> setup;
    std::vector<std::string> answers;
  } cases[] = {
      {"GetCountry", [] {}, {"SetCountry(JP)"}},
      {"GetAppList", [] {}, {"SetAppList(com.studio.a,com.studio.b)"}},
      {"GetPara", [] {}, {"SetHuaWeiPara(C123|com.playbox.game)"}},
      {"initLogin", [] {}, {"VivoLoginEnd()"}},
      {"initLogin", [&] { s.answersLogin = false; }, {}},
      {"IsBannerReady", [] {}, {"getBannerHeight(168)"}},
      {"IsBannerReady", [&] { s.bannerReady = false; }, {}},
      {"IsRewardVideoReady", [] {}, {"RewardSuccess()"}},
      {"IsRewardVideoReady", [&] { s.rewardedReady = false; }, {"RewardFailed()"}},
      {"RewardReload", [] {}, {"RewardSuccess()"}},
      {"IsNativeReady", [] {}, {"onNativeSuccess()"}},
      {"IsNativeReady", [&] { s.nativeReady = false; }, {}},
      {"UMengStart", [] {}, {"ADInterIsReady()", "RewardSuccess()"}},
      {"UMengStart", [&] { s.interstitialReady = false; }, {"RewardSuccess()"}},
      {"ShowYinSi", [] {}, {}},
      {"NoSuchCall", [] {}, {}},
  };
  auto* receiver = MakeReceiver(kCallbacks);
  for (auto& c : cases) {
    SCOPED_TRACE(c.call);
    // Undone at the end of the loop body, so a case such as answersLogin = false cannot affect the
    // rows after it.
    DesktopPluginSettings saved = s;
    c.setup();
    receiver->received.clear();
    PluginBridge::Call(c.call);
    uint64_t next = Clock::FrameCount() + 1;
    EXPECT_TRUE(receiver->received.empty());
    // The answers are due in the first of these frames; the second catches a late or repeated one.
    h->Frames(2);
    std::vector<std::string> expected;
    for (auto& a : c.answers) expected.push_back(a + "@" + std::to_string(next));
    EXPECT_EQ(receiver->received, expected);
    s = saved;
  }
}

TEST_F(DesktopPluginTest, AdsShowForTheirTimeThenAnswer) {
  auto& plugin = DesktopPlugin::Get();
  // Half a second, which the two waits below straddle: at 0.45 s the ad is still up, at 0.55 s it
  // has closed and answered.
  plugin.settings.adSeconds = 0.5;
  auto* receiver = MakeReceiver(kCallbacks);
  struct Case {
    const char* call;
    PluginAd ad;
    bool granted;
    const char* answer;
  } cases[] = {
      {"ShowRewardVideo", PluginAd::Rewarded, true, "RewardFinish()"},
      {"ShowRewardVideo", PluginAd::Rewarded, false, "RewardClose()"},
      {"ShowAdmobInterstitial", PluginAd::Interstitial, true, "HuaWeiInterFinish()"},
      {"ShowInterstitialJuHe", PluginAd::Interstitial, true, "HuaWeiInterFinish()"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.call);
    // The same call ends in RewardFinish or RewardClose depending on this flag alone.
    plugin.settings.rewardGranted = c.granted;
    receiver->received.clear();
    PluginBridge::Call(c.call);
    EXPECT_TRUE(plugin.IsShowing(c.ad));
    h->Seconds(0.45);
    EXPECT_TRUE(receiver->received.empty());
    EXPECT_TRUE(plugin.IsShowing(c.ad));
    h->Seconds(0.1);
    ASSERT_EQ(receiver->received.size(), 1u);
    // Cuts the text at the @, since only the callback matters here and not its frame.
    EXPECT_EQ(receiver->received[0].substr(0, receiver->received[0].find('@')), c.answer);
    EXPECT_FALSE(plugin.IsShowing(c.ad));
  }

  PluginBridge::Call("ShowBanner");
  PluginBridge::Call("showNative");
  EXPECT_TRUE(plugin.IsShowing(PluginAd::Banner));
  EXPECT_TRUE(plugin.IsShowing(PluginAd::Native));
  PluginBridge::Call("HideBanner");
  PluginBridge::Call("closeNative");
  EXPECT_FALSE(plugin.IsShowing(PluginAd::Banner));
  EXPECT_FALSE(plugin.IsShowing(PluginAd::Native));
  h->Frame();
  // The first 20 characters are exactly the name, the brackets and the height, leaving out the
  // frame number.
  EXPECT_EQ(receiver->received.back().substr(0, 20), "getBannerHeight(150)");

  // With no rewarded ad ready, showing one puts nothing on screen and answers RewardFailed in the
  // next frame, without waiting for adSeconds.
  plugin.settings.rewardedReady = false;
  receiver->received.clear();
  PluginBridge::Call("ShowRewardVideo");
  h->Frame();
  EXPECT_FALSE(plugin.IsShowing(PluginAd::Rewarded));
  ASSERT_EQ(receiver->received.size(), 1u);
  EXPECT_EQ(receiver->received[0].substr(0, 14), "RewardFailed()");
}

TEST_F(DesktopPluginTest, SilentModeAnswersNothingButRecordsEverything) {
  auto& plugin = DesktopPlugin::Get();
  plugin.settings.silent = true;
  // Silence also has to win over a scripted answer.
  plugin.SetAnswers("GetCountry", {{"SetCountry", "CN"}});
  auto* receiver = MakeReceiver(kCallbacks);
  for (const char* call : {"GetCountry", "GetAppList", "IsBannerReady", "ShowRewardVideo", "UMengStart"})
    PluginBridge::Call(call);
  h->Seconds(3);
  EXPECT_TRUE(receiver->received.empty());
  EXPECT_EQ(plugin.Calls().size(), 5u);
  // Shows that the answers were never queued, rather than just being late.
  EXPECT_EQ(plugin.PendingAnswers(), 0u);
  // What the plug-in sends on its own still arrives.
  plugin.Send({"CloseBanner", std::nullopt});
  // Listening after Send still works, because the handler is looked up at delivery. Listen
  // replaces the whole table, leaving CloseBanner as the only name.
  receiver->Listen({"CloseBanner"});
  h->Frame();
  ASSERT_EQ(receiver->received.size(), 1u);
  EXPECT_EQ(receiver->received[0].substr(0, 13), "CloseBanner()");
}

TEST_F(DesktopPluginTest, ScriptedAnswersComeAfterTheirFramesOrSeconds) {
  auto& plugin = DesktopPlugin::Get();
  plugin.settings.country = "US";  // its own answer, whatever the machine's locale
  auto* receiver = MakeReceiver(kCallbacks);
  // The fields are callback, text, frames to wait and seconds to wait. The first answer is due 3
  // frames after the call, the second half a second after it.
  plugin.SetAnswers("ShowRewardVideo", {{"RewardClose", "", 3}, {"RewardSuccess", "", 0, 0.5}});
  // An empty script is still a script: it suppresses the plug-in's own SetCountry answer until
  // ClearAnswers.
  plugin.SetAnswers("GetCountry", {});
  // The call is then made at frame 10, so the answers fall due at frame 13 and, with 30 frames to
  // half a second, at frame 40.
  h->Frames(10);
  PluginBridge::Call("GetCountry");
  PluginBridge::Call("ShowRewardVideo");
  h->Frames(2);
  EXPECT_TRUE(receiver->received.empty());
  h->Frame();
  EXPECT_EQ(receiver->received, std::vector<std::string>{"RewardClose()@13"});
  // Goes from frame 13 to 39, which is 29 frames after the call and one short of the half second.
  h->Frames(26);  // 0.4833 s
  EXPECT_EQ(receiver->received.size(), 1u);
  h->Frame();  // 0.5 s
  EXPECT_EQ(receiver->received.back(), "RewardSuccess()@40");
  EXPECT_FALSE(plugin.IsShowing(PluginAd::Rewarded));  // scripted answers replace the stand-in's own

  // Brings the plug-in's own answers back, so GetCountry is answered from the settings one frame
  // later.
  plugin.ClearAnswers();
  receiver->received.clear();
  PluginBridge::Call("GetCountry");
  h->Frame();
  EXPECT_EQ(receiver->received, std::vector<std::string>{"SetCountry(US)@41"});
}

TEST_F(DesktopPluginTest, SpontaneousCallbacksIncludingUnknownNamesAndBadPayloads) {
  auto& plugin = DesktopPlugin::Get();
  auto* receiver = MakeReceiver(kCallbacks);
  // The text is passed on as it stands; making sense of a bad number is left to the handler. The
  // next one, 1e400, is a well-formed number too large for a double.
  plugin.Send({"getBannerHeight", "not a number"});
  plugin.Send({"getBannerHeight", "1e400"});
  plugin.Send({"NoSuchCallback", "x"});
  // The last field sends the callback to another object than the default one.
  plugin.Send({"SetCountry", "US", 0, 0, "OtherObject"});
  // A wait of 2 frames puts this at frame 2, while the others, with no wait, come at frame 1.
  plugin.Send({"SetCountry", "GB", 2});
  h->Frame();
  EXPECT_EQ(receiver->received,
            (std::vector<std::string>{"getBannerHeight(not a number)@1", "getBannerHeight(1e400)@1"}));
  EXPECT_TRUE(h->Logs().Contains("Plug-in callback MyADManager.NoSuchCallback dropped"));
  EXPECT_TRUE(h->Logs().Contains("Plug-in callback OtherObject.SetCountry dropped: no object OtherObject"));
  h->Frame();
  EXPECT_EQ(receiver->received.back(), "SetCountry(GB)@2");
}

// A country in the file wins over the locale's, which stands where the file names none or a bad one.
TEST_F(DesktopPluginTest, SettingsComeFromTheDataFolderFile) {
  // Has to stay in scope through all the restarts below, since the country is worked out anew in
  // each.
  devicetest::ScopedLocale chinese("zh_CN.UTF-8");
  h->Restart();
  EXPECT_EQ(DesktopPlugin::Get().settings.country, "CN");
  {
    // The inner block closes the stream, so the text is on disk before Restart reads it.
    std::ofstream out(h->DataDir() + "/settings.json");
    out << R"({"desktopPlugin": {"country": "DE", "installedApps": ["a", 7, "b"], "bannerReady": false,
                                 "callbackObject": "Receiver", "adSeconds": "2"},
              "device": {"packageId": "com.example.kids", "pluginClass": "com.example.Bridge"},
              "net": {"appListServer": "http://127.0.0.1:9", "connectTimeoutSeconds": 0.5}})";
  }
  h->Restart();
  auto& s = DesktopPlugin::Get().settings;
  EXPECT_EQ(s.country, "DE");
  // The 7 is left out without losing its neighbours, and the log names it by its index, 1.
  EXPECT_EQ(s.installedApps, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(s.bannerReady);
  EXPECT_EQ(s.callbackObject, "Receiver");
  // The file has the text "2", which is accepted as a number; "soon" further down is not.
  EXPECT_DOUBLE_EQ(s.adSeconds, 2);
  EXPECT_TRUE(s.rewardedReady);  // absent keys keep their defaults
  EXPECT_EQ(DeviceSettings::Get().packageId, "com.example.kids");
  EXPECT_EQ(DeviceSettings::Get().pluginClass, "com.example.Bridge");
  EXPECT_EQ(NetSettings::Get().appListServer, "http://127.0.0.1:9");
  EXPECT_DOUBLE_EQ(NetSettings::Get().connectTimeoutSeconds, 0.5);
  EXPECT_EQ(NetSettings::Get().adApiServer, NetSettings().adApiServer);
  EXPECT_EQ(h->Logs().Count("Settings: \"desktopPlugin.installedApps[1]\""), 1);

  // A value of another type keeps the default, with one line per key naming it.
  {
    std::ofstream out(h->DataDir() + "/settings.json");
    // Here 1.5e10 is a number but beyond a 32-bit int, and -1 is no possible size, so both are
    // refused like a wrong type.
    out << R"({"desktopPlugin": {"country": 49, "bannerReady": "no", "adSeconds": "soon", "bannerHeight": 1.5e10,
                                 "installedApps": "a", "rewardedReady": false},
              "device": ["x"], "net": {"maxBodyBytes": -1}})";
  }
  // Drops the lines of the earlier restarts, so the counts below cover the next one alone.
  h->Logs().Clear();
  h->Restart();
  EXPECT_EQ(DesktopPlugin::Get().settings.country, "CN");
  EXPECT_TRUE(DesktopPlugin::Get().settings.bannerReady);
  // A good key is still applied when the keys around it are refused.
  EXPECT_FALSE(DesktopPlugin::Get().settings.rewardedReady);
  EXPECT_EQ(NetSettings::Get().maxBodyBytes, NetSettings().maxBodyBytes);
  // The quote and "in" after each key tie the match to the whole name in the message.
  for (const char* key : {"desktopPlugin.country\" in", "desktopPlugin.bannerReady\" in", "desktopPlugin.adSeconds\" in",
                          "desktopPlugin.bannerHeight\" in", "desktopPlugin.installedApps\" in", "net.maxBodyBytes\" in",
                          "\"device\" in"})
    EXPECT_EQ(h->Logs().Count(key), 1) << key << "\n" << h->Logs().Dump();
  // Five desktopPlugin keys, one net key and the device section make seven, so nothing else was
  // complained about.
  EXPECT_EQ(h->Logs().Count("Settings: "), 7) << h->Logs().Dump();
  EXPECT_TRUE(h->Logs().Contains("\"desktopPlugin.bannerReady\" in " + h->DataDir() + "/settings.json is the text \"no\", not true or false; the default is kept"));

  {
    std::ofstream out(h->DataDir() + "/settings.json");
    // Cut off in the middle of a value: the file is ignored as a whole and the country falls back
    // to the locale's.
    out << R"({"desktopPlugin": {"country": )";
  }
  h->Restart();
  EXPECT_EQ(DesktopPlugin::Get().settings.country, "CN");
  EXPECT_EQ(h->Logs().Count("settings.json is not a JSON object"), 1);
}

}  // namespace
