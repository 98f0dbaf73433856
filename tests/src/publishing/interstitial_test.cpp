#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/DHInterAD.h"
#include "src/publishing/MyADManager.h"
#include "tests/src/publishing/ShellNet.h"

using namespace shellnet;
using fakestudio::Reply;

namespace {

constexpr const char* kShipped = "Canvas_Start_Honor_overseas/DHInterAD";

std::string ShippedStart(const std::string& edition) {
  std::ifstream in(std::string(PLAYBOX_SOURCE_DIR) + "/assets/scenes/Start.json", std::ios::binary);
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string from = "\"aDType\": \"Google\"";
  s.replace(s.find(from), from.size(), "\"aDType\": \"" + edition + "\"");
  return s;
}

int PluginCalls(const char* method) { return engine::DesktopPlugin::Get().CountCalls(method); }

class Interstitial : public ShellNetTest {
 protected:
  DHInterAD* StartHonorHaiWai() {
    engine::KeyValueStore::SetInt("Privacy consent", 1);
    EXPECT_TRUE(h->LoadSceneText("Start", ShippedStart("HonorHaiWai")));
    EXPECT_TRUE(Until([] { return DHInterAD::Instance() && DHInterAD::Instance()->IsShowing(); }));
    return DHInterAD::Instance();
  }
};

}  // namespace

// From start-up: the advert and its picture, the panel showing itself at a thousandth of real
// time, a tap on the picture, the close back to full speed with the banner and finEvent.
TEST_F(Interstitial, HonorHaiWaiFromStartUp) {
  auto* ad = StartHonorHaiWai();
  ASSERT_TRUE(ad);
  EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 0.001f);
  // The card slides in over half a second of real time.
  auto* card = h->Find(std::string(kShipped) + "/Card")->GetTransform();
  auto* center = h->Find(std::string(kShipped) + "/CenterPos")->GetTransform();
  EXPECT_GT((card->Position() - center->Position()).Length(), 1.0f);
  EXPECT_EQ(server.Hits("/img/landscape.png"), 1);  // a landscape screen
  EXPECT_EQ(server.Hits("/img/portrait.png"), 0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(To("/v1/api/Advert").size(), 1u);
  EXPECT_EQ(To("/v1/api/AdvertSuccess").size(), 1u);
  EXPECT_EQ(To("/v1/api/AdvertSuccess")[0].Field("advert_id"), "77");
  h->Seconds(0.6);
  EXPECT_LT((card->Position() - center->Position()).Length(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 0.001f);

  // The advert's own mode "2": the store page, even though the app's own mode would download.
  Canvas_Start_Honor_overseas::Instance()->ios_id = "2";
  engine::DesktopPlugin::Get().ClearCalls();
  ASSERT_TRUE(h->Tap(std::string(kShipped) + "/Card/Picture"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PluginCalls("onApp"), 1);
  EXPECT_EQ(PluginCalls("onDownApp"), 0);
  EXPECT_EQ(To("/v1/api/MoreClick").size(), 1u);
  EXPECT_EQ(To("/v1/api/Click").size(), 1u);
  EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 0.001f);  // the panel stays

  // Closed in a level: full speed at once, then the banner and finEvent when the card is out.
  ASSERT_TRUE(h->LoadSceneText("Level1", R"({"objects": []})"));
  int finished = 0;
  ad->finEvent.AddListener([&] { ++finished; });
  engine::DesktopPlugin::Get().ClearCalls();
  ASSERT_TRUE(h->Tap(std::string(kShipped) + "/Card/Close"));
  EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f);
  EXPECT_EQ(finished, 0);
  h->Seconds(0.6);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(PluginCalls("ShowBanner"), 1);
  EXPECT_FLOAT_EQ(engine::CanvasGroup::GroupAlpha(h->FindAny(kShipped)), 0.0f);
  // Still ready: shown again with the same advert.
  ad->Show();
  EXPECT_TRUE(ad->IsShowing());
}

// While the card slides in, a tap on the start button behind it does nothing.
TEST_F(Interstitial, TouchesBlockedFromTheStartOfShow) {
  auto* ad = StartHonorHaiWai();
  ASSERT_TRUE(ad);
  const int before = engine::Audio::Silent()->PlayCount("琴");
  ASSERT_TRUE(h->Tap("Canvas/StartBtn"));
  h->Seconds(0.1);
  EXPECT_EQ(engine::Audio::Silent()->PlayCount("琴"), before);
  // Switched off while shown: full speed again.
  h->Find(kShipped)->SetActive(false);
  EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f);
}

// A picture that fails to arrive leaves the panel not ready: no show, no AdvertSuccess.
TEST_F(Interstitial, FailedPictureStaysNotReady) {
  server.Script("POST", "/v1/api/advert",
                Reply::Json(fakestudio::AdvertBody("200", fakestudio::Advert{server.BaseUrl() + "/img/page.html",
                                                                             server.BaseUrl() + "/img/page.html", "com.a",
                                                                             "1", "3"})));
  engine::KeyValueStore::SetInt("Privacy consent", 1);
  ASSERT_TRUE(h->LoadSceneText("Start", ShippedStart("HonorHaiWai")));
  ASSERT_TRUE(Until([&] { return server.Hits("/img/page.html") == 1; }));
  ASSERT_TRUE(Settle());
  h->Frames(3);
  auto* ad = DHInterAD::Instance();
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ad->isStandby);
  ad->Show();
  EXPECT_FALSE(ad->IsShowing());
  EXPECT_TRUE(h->Logs().Contains("AD Dunhollow插页广告,没有准备好"));
  EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f);
  EXPECT_TRUE(To("/v1/api/AdvertSuccess").empty());
}

// On a portrait screen the portrait picture is asked for.
TEST_F(Interstitial, PortraitScreenTakesThePortraitPicture) {
  h->SetScreenSize(750, 1334);
  auto* ad = StartHonorHaiWai();
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ad->isHorizontal);
  EXPECT_EQ(server.Hits("/img/portrait.png"), 1);
  EXPECT_EQ(server.Hits("/img/landscape.png"), 0);
}

// Google: the panel switches itself off and never asks for an advert.
TEST_F(Interstitial, GoogleNeverFetches) {
  engine::KeyValueStore::SetInt("Privacy consent", 1);
  ASSERT_TRUE(h->LoadSceneText("Start", ShippedStart("Google")));
  ASSERT_TRUE(Until([&] { return !To("/v1/api/appList").empty(); }));
  ASSERT_TRUE(Settle());
  h->Seconds(1);
  EXPECT_FALSE(h->FindAny(kShipped)->ActiveSelf());
  EXPECT_FALSE(DHInterAD::Instance());
  EXPECT_TRUE(To("/v1/api/advert").empty());
  EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f);
}

// After a level of the canvas's list has loaded, the panel shows 0.6 s later; elsewhere it does not.
TEST_F(Interstitial, ShownAfterTheListedScenes) {
  auto* ad = StartHonorHaiWai();
  ASSERT_TRUE(ad);
  h->Seconds(0.6);
  ASSERT_TRUE(h->Tap(std::string(kShipped) + "/Card/Close"));
  h->Seconds(0.6);
  ASSERT_FALSE(ad->IsShowing());
  for (const char* scene : {"Map", "Level2"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(h->LoadSceneText(scene, R"({"objects": []})"));
    MyADManager::OnSceneLoadEnd();
    h->Seconds(0.5);
    EXPECT_FALSE(ad->IsShowing());
    h->Seconds(0.2);
    EXPECT_EQ(ad->IsShowing(), std::string(scene) == "Level2");
  }
  EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 0.001f);
}
