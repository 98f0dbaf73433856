/*
 * Checks which links and picture addresses from the server's replies get through to the plug-in or
 * to the network. The interstitial test serves an advert for each link and taps its picture, the
 * canvas test calls the click methods directly, and the last test serves picture addresses that
 * must not be requested. Both link tests share one table and judge by the plug-in's recorded
 * calls, so these are cleared just before the action under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/DHInterAD.h"
#include "src/publishing/MyADManager.h"
#include "tests/src/publishing/ShellNet.h"

using namespace shellnet;
using fakestudio::Reply;

namespace {

// Counts since the last ClearCalls.
int PluginCalls(const char* method) { return engine::DesktopPlugin::Get().CountCalls(method); }

// Links a server may send; only store pages and package names may reach the plug-in.
struct Link {
  std::string url;
  // True when the plug-in is expected to be called for this link.
  bool opens;
};
const std::vector<Link>& Links() {
  static const std::vector<Link> links = {
      {"javascript:alert(1)", false},
      {"file:///sdcard/Download/x.apk", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"http://evil.example/x.apk", false},
      {"https://store.example/details?id=com.a\r\nX-Injected: 1", false},
      {"market://details?id=com.a\nb", false},
      {"com.a;rm -rf", false},
      {"", false},
      {"https://store.example/details?id=com.studio.advert", true},
      {"market://details?id=com.studio.x", true},
      {"com.studio.x", true},
  };
  return links;
}

class StudioLinks : public ShellNetTest {};

}  // namespace

// Taps on the studio's interstitial with each advertised link: the MoreClick and Click reports
// go every time, the plug-in hears only the good links.
TEST_F(StudioLinks, InterstitialTapsOpenOnlyStoreLinks) {
  ASSERT_TRUE(h->LoadSceneText("Start", CanvasesScene(R"({"aDType": "HonorHaiWai"})")));
  // Tests the instance first, because the panel may not exist yet when the condition is first
  // asked.
  ASSERT_TRUE(Until([&] { return DHInterAD::Instance() && DHInterAD::Instance()->isStandby; }));
  ASSERT_TRUE(Settle());
  auto* ad = DHInterAD::Instance();
  for (const char* mode : {"2", "1"}) {
    for (const Link& link : Links()) {
      SCOPED_TRACE(std::string(mode) + " " + link.url);
      fakestudio::Advert advert{server.BaseUrl() + "/img/landscape.png", server.BaseUrl() + "/img/portrait.png",
                                link.url, mode, "5"};
      // A new advert is served for each link, since the panel opens the link that came with its
      // advert.
      server.Script("POST", "/v1/api/advert", Reply::Json(fakestudio::AdvertBody("200", advert)));
      ad->GetData();
      ASSERT_TRUE(Until([&] { return ad->isStandby; }));
      ASSERT_TRUE(Settle());
      ad->Show();
      h->Seconds(0.6);
      // Cleared after Show, so reports sent while the panel opened are not counted with those of
      // the tap.
      server.ClearRecord();
      engine::DesktopPlugin::Get().ClearCalls();
      ASSERT_TRUE(h->Tap(std::string(kPanel) + "/Card/Picture"));
      ASSERT_TRUE(Settle());
      // The sum leaves open which of the two methods a mode uses; a good link makes one call, a
      // refused one none.
      EXPECT_EQ(PluginCalls("onApp") + PluginCalls("onDownApp"), link.opens ? 1 : 0);
      EXPECT_EQ(To("/v1/api/MoreClick").size(), 1u);
      EXPECT_EQ(To("/v1/api/Click").size(), 1u);
      ASSERT_TRUE(h->Tap(std::string(kPanel) + "/Card/Close"));
      h->Seconds(0.6);
      // Game time must run at normal speed again once the panel is closed, also for the next
      // round.
      EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f);
    }
  }
}

// The canvases' taps: store page or download, by the own app's mode, each behind the same check.
TEST_F(StudioLinks, CanvasTapsOpenOnlyStoreLinks) {
  for (const char* edition : {"HonorHaiWai", "Honor"}) {
    h->Restart();
    // Repeated after the restart and before the scene loads, so the start-up requests go to the
    // test server.
    PointAtServer();
    ASSERT_TRUE(h->LoadSceneText("Start", CanvasesScene(std::string(R"({"aDType": ")") + edition + "\"}")));
    h->Frames(3);
    for (const char* mode : {"2", ""}) {
      // Sets the mode on whichever canvas the edition has; the other instance may be null.
      if (auto* o = Canvas_Start_Honor_overseas::Instance()) o->ios_id = mode;
      if (auto* d = Canvas_Start_Honor::Instance()) d->ios_id = mode;
      for (const Link& link : Links()) {
        SCOPED_TRACE(std::string(edition) + " " + mode + " " + link.url);
        engine::DesktopPlugin::Get().ClearCalls();
        if (std::string(edition) == "Honor") {
          Canvas_Start_Honor::DownloadGame(link.url);
          Canvas_Start_Honor::ClickNewGameIcon(link.url);
        } else {
          Canvas_Start_Honor_overseas::DownloadGame(link.url);
          Canvas_Start_Honor_overseas::ClickNewGameIcon(link.url);
        }
        const int opens = link.opens ? 1 : 0;
        // Two taps are made per link. For "com.studio.x" mode "2" gives one onDownApp and one
        // onApp, the other mode no onDownApp and two onApp. A refused link gives 0 for both.
        EXPECT_EQ(PluginCalls("onDownApp"), std::string(mode) == "2" ? opens : 0);
        EXPECT_EQ(PluginCalls("onApp"), std::string(mode) == "2" ? opens : 2 * opens);
      }
    }
  }
}

// Picture addresses that are not https (or loopback http), or hold control characters, are never
// asked for; the panel stays not ready.
TEST_F(StudioLinks, HostilePictureAddressesAreNeverRequested) {
  ASSERT_TRUE(h->LoadSceneText("Start", CanvasesScene(R"({"aDType": "HonorHaiWai"})")));
  ASSERT_TRUE(Until([&] { return DHInterAD::Instance() && DHInterAD::Instance()->isStandby; }));
  ASSERT_TRUE(Settle());
  auto* ad = DHInterAD::Instance();
  const std::string base = server.BaseUrl();
  // The rows built from base have an accepted scheme and host, so only the line break or the space
  // in them can be the reason for refusal.
  const std::vector<std::string> hostile = {
      "file:///etc/passwd", "javascript:alert(1)", "http://evil.example/a.png", base + "/img/a.png\r\nX-Injected: 1",
      base + "/img/a.png\nb", base + "/img/a b.png", "ftp://127.0.0.1/a.png"};
  for (const std::string& url : hostile) {
    SCOPED_TRACE(url);
    server.Script("POST", "/v1/api/advert",
                  Reply::Json(fakestudio::AdvertBody("200", fakestudio::Advert{url, url, "com.a", "1", "1"})));
    server.ClearRecord();
    ad->GetData();
    // The report shows that the advert itself was accepted, so a missing picture request is due to
    // the address and not to an unread reply.
    ASSERT_TRUE(Until([&] { return To("/v1/api/Advert").size() == 1; }));  // the reply was read
    ASSERT_TRUE(Settle());
    h->Frames(3);
    EXPECT_FALSE(ad->isStandby);
    EXPECT_EQ(server.Hits("/img/a.png"), 0);
    // rfind with position 0 matches only at the start of the path, and npos means no match. The
    // loop also catches a picture request whose path was cut or changed on the way.
    for (auto& r : server.Requests()) EXPECT_EQ(r.path.rfind("/img/", 0), std::string::npos) << r.path;
  }
}
