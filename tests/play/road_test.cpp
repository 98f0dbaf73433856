#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/PlayerSaveData.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/publishing/MyADBannerManager.h"
#include "src/publishing/MyADManager.h"
#include "src/scenes/MapSceneTemplate.h"
#include "engine/net/NetSettings.h"
#include "tests/play/PlaySupport.h"
#include "tests/support/SettleReplies.h"
#include "tools/fake_studio_server/FakeStudioServer.h"

// The road a child takes through the shipped build list, through the real event path and the real
// loader: start, the loading screen, the map (every level open), the level
// played by drags to its photo and its victory view, and back to the map, per edition.
namespace {

using namespace play;

constexpr const char* kScreen = "MySceneLoader(Clone)/LoadingScreen";

struct Edition {
  const char* name;
  // The panel of each load: Start to Map, Map to the level, the level back to Map.
  const char* panels[3];
  // The domestic canvas keeps the map free of banners; Google and Tencent follow no canvas.
  bool bannerOnMap;
};

struct LoadSeen {
  std::string panel;        // "native" or "generic"
  double screenSeconds = 0;  // how long the loading screen was up
  std::vector<std::string> calls;  // plug-in calls from the request to the end of the load
};

// The lowest screen row an object's rectangle covers, through the main camera (0 at the bottom).
float ScreenBottom(engine::SceneObject* o) {
  float bottom = 1e9f;
  for (Vec3 w : o->GetRect()->WorldCorners()) bottom = std::min(bottom, Camera::Main()->WorldToScreenPoint(w).y);
  return bottom;
}

class RoadTest : public ::testing::TestWithParam<Edition> {
 protected:
  // The studio's servers: the fake one on loopback, so the edition's lists and adverts arrive,
  // each before the frame after its request however busy the machine.
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    NetSettings::Get().appListServer = server.BaseUrl();
    NetSettings::Get().adApiServer = server.BaseUrl();
    NetSettings::Get().connectTimeoutSeconds = testsupport::kPatientSeconds;
    NetSettings::Get().requestTimeoutSeconds = testsupport::kPatientSeconds;
    testsupport::SettleBeforeEachFrame(h, server);
  }
  void TearDown() override { server.Stop(); }
  // Frames through one load, requested since the plug-in had firstCall calls.
  LoadSeen FollowLoad(const std::string& scene, size_t firstCall) {
    LoadSeen seen;
    EXPECT_TRUE(FramesUntil(h, [] { return Loading(); }, 5)) << "no load towards " << scene;
    EXPECT_TRUE(FramesUntil(h, [&] { return Shown(h, kScreen); }, 5));
    seen.panel = Shown(h, std::string(kScreen) + "/yuanSheng") ? "native"
                 : Shown(h, std::string(kScreen) + "/tongYong") ? "generic"
                                                                : "none";
    const double shown = Clock::UnscaledTime();
    EXPECT_TRUE(FramesUntil(h, [&] { return !Shown(h, kScreen); }, 60));
    seen.screenSeconds = Clock::UnscaledTime() - shown;
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Scenes::ActiveSceneName(), scene);
    seen.calls = CallsSince(firstCall);
    h.Seconds(1.2);  // the new scene fades in
    return seen;
  }
  void CheckLoad(const LoadSeen& seen, const char* panel, bool bannerAfter) {
    SCOPED_TRACE(panel);
    EXPECT_EQ(seen.panel, panel);
    // Fade in 1 s, held at least 1.5 s, fade out 1 s; the native panel counts 4 s from the request.
    EXPECT_GE(seen.screenSeconds, std::string(panel) == "native" ? 3.95 : 3.45);
    EXPECT_TRUE(Has(seen.calls, "HideBanner"));  // the load-start hook
    EXPECT_EQ(Has(seen.calls, "showNative"), std::string(panel) == "native");
    EXPECT_EQ(Has(seen.calls, "ShowBanner"), bannerAfter);  // the load-end hook, by the scene's banner list
    const std::string edition = GetParam().name;
    if (edition == "Google" || edition == "Honor" || std::string(panel) == "native") {
      EXPECT_TRUE(Has(seen.calls, "closeNative"));  // the load-end hook
    }
    if (edition == "Google") {
      EXPECT_TRUE(Has(seen.calls, "addFirebaseInfo(SceneLoadEnd:" + Scenes::ActiveSceneName() + ")"));
    }
  }
  fakestudio::FakeStudioServer server;
  PlayHarness h;
};

}  // namespace

TEST_P(RoadTest, StartMapLevelPhotoVictoryAndBackToTheMap) {
  const Edition& e = GetParam();
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Start", StartSceneOf(e.name)));
  h.Seconds(1);
  PassConsent(h);
  h.Seconds(2);  // start-up with the stand-in plug-in
  ASSERT_TRUE(MyADManager::Instance());
  EXPECT_EQ(static_cast<int>(MyADManager::Instance()->aDType),
            e.name == std::string("Google") ? 0 : e.name == std::string("Tencent") ? 1 : e.name == std::string("Honor") ? 2 : 4);

  size_t calls = DesktopPlugin::Get().Calls().size();
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  EXPECT_EQ(Audio::Silent()->PlayCount("琴"), 1);
  CheckLoad(FollowLoad("Map", calls), e.panels[0], e.bannerOnMap);

  // The map: the token on the first level; every level open on a fresh store.
  auto* map = h.Find("Map")->GetComponent<MapSceneTemplate>();
  EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 99);
  EXPECT_EQ(h.FindAny("Token")->GetTransform()->Parent(), map->marks[0].Get());
  const std::string content = "Canvas/MapZoom/Scroll/Content/";
  calls = DesktopPlugin::Get().Calls().size();
  ASSERT_TRUE(h.Tap(content + "1"));
  EXPECT_TRUE(map->LevelBtnIsClicked);
  EXPECT_EQ(PlayerSaveData::GetLastLevel(), 1);
  h.Seconds(2);
  EXPECT_FALSE(Loading());  // the token walks and the map zooms first
  CheckLoad(FollowLoad("Level2", calls), e.panels[1], true);

  // The level opens on its slide show, skipped, and the countdown arms the first drag.
  ASSERT_TRUE(FramesUntil(h, [&] { return Shown(h, "Canvas/Projector/Skip"); }, 2));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
  h.Seconds(5.2);
  // Three drags onto the toy box, then photo mode.
  for (const char* item : {"Ball", "Duck", "Blocks"}) DragOnto(h, item, "ToyBox");
  EXPECT_GE(Audio::Silent()->PlayCount("xiaochenggong"), 1);
  h.Seconds(1.5);
  ASSERT_TRUE(Shown(h, "Canvas/PhotoPanel/group_1_Fade/Shutter"));
  EXPECT_GT(CanvasGroup::GroupAlpha(h.Find("Canvas/PhotoPanel/group_1_Fade/Shutter")), 0.9f);
  EXPECT_FALSE(h.Find("Canvas/Victory")->GetComponent<ViewDisplay>()->isShowing());
  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Shutter"));
  h.Seconds(1);
  EXPECT_EQ(Audio::Silent()->PlayCount("拍照"), 1);
  // The banner is back after the shutter; every control of photo mode stands above it.
  ASSERT_TRUE(MyADBannerManager::Instance()->IsBannerShowing);
  EXPECT_EQ(MyADBannerManager::Instance()->BannerHeight,
            static_cast<int>(std::lround(150.0 * 750 / Screen::Height())));
  EXPECT_FALSE(h.Logs().Contains("CanvasScaler is null"));
  for (const char* control : {"Canvas/PhotoPanel/group_1_Fade/Shutter", "Canvas/PhotoPanel/group_1_Fade/Done",
                              "Canvas/Preview/Save", "Canvas/Preview/Share",
                              "Canvas/Preview/Discard"})
    EXPECT_GE(ScreenBottom(h.Find(control)), 150.0f) << control;
  ASSERT_TRUE(h.Tap("Canvas/Preview/Save"));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Done"));
  h.Seconds(1.5);
  // Photo mode closed: the victory view shows, and its next button leads to the map.
  EXPECT_TRUE(h.Find("Canvas/Victory")->GetComponent<ViewDisplay>()->isShowing());
  calls = DesktopPlugin::Get().Calls().size();
  ASSERT_TRUE(h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
  CheckLoad(FollowLoad("Map", calls), e.panels[2], e.bannerOnMap);

  // Back on the map with the token on the level played; no level opened by the win.
  map = h.Find("Map")->GetComponent<MapSceneTemplate>();
  EXPECT_EQ(h.FindAny("Token")->GetTransform()->Parent(), map->marks[1].Get());
  EXPECT_EQ(PlayerSaveData::GetLastLevel(), 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, RoadTest,
                         ::testing::Values(Edition{"Google", {"native", "generic", "native"}, true},
                                           Edition{"Honor", {"native", "generic", "native"}, false},
                                           Edition{"Oppo", {"generic", "generic", "native"}, false},
                                           Edition{"Tencent", {"generic", "generic", "generic"}, true}),
                         [](const ::testing::TestParamInfo<Edition>& p) { return std::string(p.param.name); });
