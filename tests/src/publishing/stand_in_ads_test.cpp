#include <gtest/gtest.h>

#include "engine/host/desktop/PlayHarness.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/NativeADLoadAnim.h"
#include "tests/src/publishing/ShellScenes.h"

using namespace shelltest;

namespace {

// What the stand-in has up: the desktop draws a placeholder for each.
bool Showing(PluginAd ad) { return DesktopPlugin::Get().IsShowing(ad); }

}  // namespace

// A desktop run of the Google edition: the stand-in's ads appear when the edition's rules ask.
TEST(StandInAds, ShownWhenTheRulesAskForThem) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Google"})")));
  h.Seconds(0.05);
  EXPECT_FALSE(Showing(PluginAd::Banner));
  h.Seconds(0.1);  // the banner 0.1 s after start-up
  EXPECT_TRUE(Showing(PluginAd::Banner));

  // Leaving for the map: banner off, and the native-ad panel shows the native ad.
  MyADManager::OnSceneLoadStart("Map");
  h.Frame();
  EXPECT_FALSE(Showing(PluginAd::Banner));
  ASSERT_TRUE(h.LoadSceneText("Map", std::string(R"({"objects": [{"id": 1, "name": "Canvas", "rect": {},
      "components": [{"Canvas": {}}, {"CanvasScaler": {}}], "children": [
      {"id": 30, "name": "YuanSheng", "rect": {}, "components": [{"NativeADLoadAnim": {}}]}]}]})")));
  h.Frame();
  int done = 0;
  h.Find("Canvas/YuanSheng")->GetComponent<NativeADLoadAnim>()->Play([&] { ++done; });
  h.Frame();
  EXPECT_TRUE(Showing(PluginAd::Native));
  h.Seconds(4.1);
  EXPECT_EQ(done, 1);
  MyADManager::OnSceneLoadEnd();
  h.Frame();
  EXPECT_FALSE(Showing(PluginAd::Native));
  EXPECT_TRUE(Showing(PluginAd::Banner));  // Google: the banner after every load

  // A level opening after the first 40 s asks for an interstitial; when it closes, the banner.
  RunUntil(h, 41);
  ASSERT_TRUE(h.LoadSceneText("Level1", R"({"objects": [{"name": "Inter", "components": [{"MyInterADShow": {}}]}]})"));
  h.Frame();
  EXPECT_TRUE(Showing(PluginAd::Interstitial));
  h.Seconds(1.1);
  EXPECT_FALSE(Showing(PluginAd::Interstitial));
  EXPECT_TRUE(Showing(PluginAd::Banner));

  // A rewarded video while it plays.
  MyADManager::StaticShowRewardVideo();
  h.Frame();
  EXPECT_TRUE(Showing(PluginAd::Rewarded));
  h.Seconds(1.1);
  EXPECT_FALSE(Showing(PluginAd::Rewarded));
}
