#include <gtest/gtest.h>

#include <filesystem>

#include "DeviceUITestSupport.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/device/PluginBridge.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

using namespace engine;
using namespace deviceui;

namespace {

const Color kSky{0.6f, 0.8f, 1, 1};
const Color kGrass{0.3f, 0.7f, 0.3f, 1};

Color32 Over(Color top, float alpha, Color under) { return Bytes(Color::Lerp(under, top, alpha)); }

Color32 At(PlayHarness& h, int x, int y) {
  Texture f(0, 0);
  EXPECT_TRUE(h.ReadFrame(f));
  return f.GetPixel32(x, y);
}

}  // namespace

TEST(AdPlaceholders, ShowWhileTheStandInHasAnAdShowing) {
  auto h = MakeHarness();
  ASSERT_TRUE(h->LoadScene("Photo"));
  h->Frame();
  const Color32 grass = Bytes(kGrass), sky = Bytes(kSky);
  const Color32 banner = Over({0.16f, 0.18f, 0.24f, 1}, 0.95f, kGrass);
  const Color32 native = Over({0.96f, 0.95f, 0.88f, 1}, 0.97f, kSky);
  const Color32 dimmedSky = Over({0, 0, 0, 1}, 0.6f, kSky);
  EXPECT_TRUE(Near(At(*h, 40, 20), grass));

  // A banner: a strip of the stand-in's banner height along the bottom, and nothing else.
  DesktopPlugin::Get().settings.bannerHeight = 120;
  PluginBridge::Call("ShowBanner");
  EXPECT_TRUE(Near(At(*h, 40, 20), banner)) << Show(At(*h, 40, 20));
  EXPECT_TRUE(Near(At(*h, 40, 110), banner)) << Show(At(*h, 40, 110));
  EXPECT_TRUE(Near(At(*h, 40, 130), grass)) << Show(At(*h, 40, 130));
  // A native ad as well: a panel in the upper middle, the screen's lower part left in view.
  PluginBridge::Call("showNative");
  EXPECT_TRUE(Near(At(*h, 667, 340), native)) << Show(At(*h, 667, 340));
  EXPECT_TRUE(Near(At(*h, 667, 250), sky)) << Show(At(*h, 667, 250));
  std::string out = std::filesystem::temp_directory_path().string() + "/playbox-ad-placeholders.png";
  ASSERT_TRUE(h->SaveFrame(out));
  PluginBridge::Call("closeNative");
  PluginBridge::Call("HideBanner");
  EXPECT_TRUE(Near(At(*h, 40, 20), grass)) << Show(At(*h, 40, 20));
  EXPECT_TRUE(Near(At(*h, 667, 340), sky)) << Show(At(*h, 667, 340));

  // Full-screen ads dim the screen under their panel until the stand-in closes them.
  struct Case {
    const char* call;
    Color panel;
  } cases[] = {{"ShowAdmobInterstitial", {0.22f, 0.45f, 0.78f, 1}}, {"ShowRewardVideo", {0.55f, 0.30f, 0.72f, 1}}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.call);
    PluginBridge::Call(c.call);
    EXPECT_TRUE(Near(At(*h, 667, 250), Bytes(c.panel))) << Show(At(*h, 667, 250));  // below the label
    if (c.call == std::string("ShowRewardVideo")) {
      ASSERT_TRUE(h->SaveFrame(std::filesystem::temp_directory_path().string() + "/playbox-ad-rewarded.png"));
    }
    EXPECT_TRUE(Near(At(*h, 20, 700), dimmedSky)) << Show(At(*h, 20, 700));
    h->Seconds(DesktopPlugin::Get().settings.adSeconds + 0.1);
    EXPECT_TRUE(Near(At(*h, 20, 700), sky)) << Show(At(*h, 20, 700));
  }
  EXPECT_EQ(h->Logs().ErrorCount(), 0) << h->Logs().Dump();
}

// A phone's banner scales with the screen's width: held upright, where the landscape game shows in a
// 4:3 band, the stand-in's banner is the one it shows sideways turned upright (150 px over 1334 in a
// 750 px wide window: 84 px), drawn along the window's foot, below the band, whose own foot shows the
// scene; sideways it keeps its setting, along the screen's bottom.
TEST(AdPlaceholders, TheBannerOfAnUprightWindowIsScaledByItsWidth) {
  struct Case {
    int width, height;
    int banner;
  } cases[] = {{1334, 750, 150}, {1024, 768, 150}, {750, 1334, 84}, {1080, 2340, 69}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    InstallPlayModules();
    InstallDeviceModule();
    HarnessOptions o;
    o.assetsRoot = Fixture("assets");
    o.screenWidth = c.width;
    o.screenHeight = c.height;
    o.landscapeOnly = true;
    PlayHarness h(o);
    ASSERT_TRUE(h.LoadScene("Photo"));
    h.Frame();
    DesktopPlugin::Get().settings.bannerHeight = 150;
    EXPECT_EQ(DesktopPlugin::Get().BannerPixels(), c.banner);
    PluginBridge::Call("ShowBanner");
    const bool upright = c.width < c.height;
    // On a bar the banner lies over black; on the screen, over the grass.
    const Color32 banner = Over({0.16f, 0.18f, 0.24f, 1}, 0.95f, upright ? Color::Black() : kGrass);
    Texture window(0, 0);
    ASSERT_TRUE(Rendering::ReadWindow(window));
    const int foot = static_cast<int>(Screen::AreaInWindow().y);
    EXPECT_TRUE(Near(window.GetPixel32(40, c.banner - 6), banner)) << Show(window.GetPixel32(40, c.banner - 6));
    EXPECT_FALSE(Near(window.GetPixel32(40, c.banner + 3), banner, 40)) << Show(window.GetPixel32(40, c.banner + 3));
    if (upright) {
      EXPECT_TRUE(Near(window.GetPixel32(40, foot + 3), Bytes(kGrass))) << Show(window.GetPixel32(40, foot + 3));
    }
    PluginBridge::Call("HideBanner");
  }
}
