#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/DataFiles.h"
#include "engine/net/Http.h"
#include "engine/net/NetSettings.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "src/publishing/DHInterAD.h"
#include "src/publishing/DownloadCachesMgr.h"
#include "src/publishing/RecommendedGameDisplayItem.h"
#include "src/publishing/RecommendedGameListCtrl_HonorOverseas.h"
#include "tests/play/PlaySupport.h"
#include "tests/support/InterlacedPng.h"
#include "tests/support/SettleReplies.h"
#include "tools/fake_studio_server/FakeStudioServer.h"

// The shipped start screen against a studio server whose pictures are as big as it may send: the
// more-games tiles on the start screen and the list behind them each hold a picture no larger than
// the tile, the cache keeps one of bounded size, and the studio's interstitial one no larger than
// it shows.
namespace {

using namespace play;

constexpr int kSide = 4096;
const std::string kStrip = "ShellButtons/MoreGameBtnAnim/Strip/Item";
const std::string kList = "Canvas_Start_Honor_overseas/MoreGameViewSlot/RecommendedGameList_HonorOverseas/Panel/Top";

// Stripes of four colours: compresses to well under the download limit however big.
std::shared_ptr<Texture> BigPicture(int height) {
  auto picture = Texture::Create(kSide, height);
  Texture& t = *picture;
  const Color32 colours[4] = {{250, 40, 40, 255}, {40, 200, 60, 255}, {40, 60, 220, 255}, {240, 240, 240, 255}};
  for (int y = 0; y < t.Height(); ++y)
    for (int x = 0; x < t.Width(); ++x) t.MutablePixels()[static_cast<size_t>(y) * t.Width() + x] = colours[(x / 64) % 4];
  return picture;
}

// The picture a tile shows, or none.
Texture* Picture(RecommendedGameDisplayItem* t) {
  if (!t || !t->image || !t->image->GetSprite() || !t->imagePack->GetObject()->ActiveSelf()) return nullptr;
  return t->image->GetSprite()->GetTexture().get();
}

class PromotionPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    auto& s = NetSettings::Get();
    s.appListServer = s.adApiServer = server.BaseUrl();
    DesktopPlugin::Get().settings.storeParameters = "C7|com.playbox.game";
    // The second tile's picture interlaced, which only comes whole after its last pass.
    const auto tile = BigPicture(kSide / 2);
    const std::vector<uint8_t> png = tile->EncodeToPNG(), interlaced = testsupport::EncodeInterlacedPng(*tile);
    ASSERT_LT(png.size(), s.maxImageBytes);
    ASSERT_LT(interlaced.size(), s.maxImageBytes);
    std::vector<fakestudio::AdApp> apps;
    for (int i = 1; i <= 3; ++i) {
      const std::string path = "/img/big" + std::to_string(i) + ".png";
      const std::vector<uint8_t>& bytes = i == 2 ? interlaced : png;
      server.Script("GET", path, fakestudio::Reply::Bytes(std::string(bytes.begin(), bytes.end()), "image/png"));
      apps.push_back({"com.studio.big" + std::to_string(i), "1", "Big " + std::to_string(i), server.BaseUrl() + path,
                      "https://store.example/big" + std::to_string(i), "c" + std::to_string(i)});
    }
    server.Script("POST", "/v1/api/appList", fakestudio::Reply::Json(fakestudio::AdAppListBody("200", apps)));
    // The studio's interstitial: a screen-sized picture of a big screen, interlaced.
    const std::vector<uint8_t> advert = testsupport::EncodeInterlacedPng(*BigPicture(kSide * 9 / 16));
    ASSERT_LT(advert.size(), s.maxImageBytes);
    for (const char* path : {"/img/landscape.png", "/img/portrait.png"})
      server.Script("GET", path, fakestudio::Reply::Bytes(std::string(advert.begin(), advert.end()), "image/png"));
    // Every reply is in before each frame, as if the server answered at once.
    h.BeforeEachFrame([] {
      const auto since = std::chrono::steady_clock::now();
      while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() - since < std::chrono::seconds(30)) {
        PollHttp();
        if (Http::PendingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    });
  }
  void TearDown() override { server.Stop(); }

  RecommendedGameDisplayItem* Tile(const std::string& path) {
    SceneObject* o = h.FindAny(path);
    return o ? o->GetComponent<RecommendedGameDisplayItem>() : nullptr;
  }
  // An image's rectangle in screen pixels.
  static int ScreenPixels(Image* image, float side) {
    return static_cast<int>(std::ceil(side * Canvas::Of(image->GetObject())->ScaleFactor()));
  }
  static int BoxSide(RecommendedGameDisplayItem* t) {
    return ScreenPixels(t->image.Get(), t->image->GetObject()->GetRect()->Width());
  }
  // Each of the three tiles under prefix holds a picture exactly its box: the server's is bigger.
  void ExpectTilesFit(const std::string& prefix) {
    for (int i = 1; i <= 3; ++i) {
      SCOPED_TRACE(prefix + std::to_string(i));
      RecommendedGameDisplayItem* tile = Tile(prefix + std::to_string(i));
      ASSERT_TRUE(tile);
      Texture* picture = Picture(tile);
      ASSERT_TRUE(picture);
      EXPECT_EQ(picture->Width(), BoxSide(tile));
      EXPECT_EQ(picture->Height(), BoxSide(tile));
    }
  }
  bool TilesIn(const std::string& prefix) {
    return FramesUntil(h, [&] {
      for (int i = 1; i <= 3; ++i)
        if (!Picture(Tile(prefix + std::to_string(i)))) return false;
      return true;
    }, 20);
  }

  fakestudio::FakeStudioServer server;
  PlayHarness h;
};

}  // namespace

TEST_F(PromotionPictures, EachTileHoldsAPictureNoLargerThanItself) {
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Start", AssetsScene("Start")));
  h.Seconds(1);
  PassConsent(h);
  ASSERT_TRUE(TilesIn(kStrip));
  ExpectTilesFit(kStrip);
  // The stored picture keeps its shape inside the cache's bound.
  const std::string url = server.BaseUrl() + "/img/big1.png";
  auto bytes = DataFiles::ReadAll(DownloadCachesMgr::ImagePathName() + DownloadCachesMgr::StrToMD5(url));
  ASSERT_TRUE(bytes);
  Texture stored(1, 1);
  std::string error;
  ASSERT_TRUE(DecodeImage(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), stored, error)) << error;
  EXPECT_EQ(stored.Width(), DownloadCachesMgr::kStoredSide);
  EXPECT_EQ(stored.Height(), DownloadCachesMgr::kStoredSide / 2);

  // The list's bigger tiles read the same pictures from the cache, sharp at their own size.
  ASSERT_TRUE(h.Tap("ShellButtons/MoreGameBtn"));
  ASSERT_TRUE(TilesIn(kList));
  ExpectTilesFit(kList);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(server.Hits("/img/big" + std::to_string(i) + ".png"), 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// The edition with the studio's own interstitial: its picture is no larger than it shows.
TEST_F(PromotionPictures, TheStudiosInterstitialHoldsAPictureNoLargerThanItShows) {
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(R"({"aDType": "HonorHaiWai"})")));
  h.Seconds(1);
  PassConsent(h);
  DHInterAD* advert = DHInterAD::Instance();
  ASSERT_TRUE(advert);
  ASSERT_TRUE(FramesUntil(h, [&] { return advert->isStandby; }, 20));
  ASSERT_TRUE(advert->image && advert->image->GetSprite());
  const Texture* shown = advert->image->GetSprite()->GetTexture().get();
  UIRect* frame = advert->image->GetObject()->GetRect();
  EXPECT_EQ(shown->Width(), ScreenPixels(advert->image.Get(), frame->Width()));
  EXPECT_EQ(shown->Height(), ScreenPixels(advert->image.Get(), frame->Height()));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

namespace {

// The overseas more-games list of 30 apps, four of whose pictures announce 8 MB, send 64 bytes and
// stop. Room enough for every reply at once: what this shows is the tiles and the reply that stops,
// not the queue for room (tests/engine/net). Replies are settled before each frame.
class StoppedPictures : public ::testing::Test {
 protected:
  static constexpr int kApps = 30;
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    auto& s = NetSettings::Get();
    s.appListServer = s.adApiServer = server.BaseUrl();
    s.connectTimeoutSeconds = testsupport::kPatientSeconds;
    s.requestTimeoutSeconds = 8;  // past the low-speed limit's 5 s
    s.maxBytesInFlight = 64u << 20;
    DesktopPlugin::Get().settings.storeParameters = "C7|com.playbox.game";
    server.Script("POST", "/v1/api/appList",
                  fakestudio::Reply::Json(fakestudio::AdAppListBody("200", kApps, server.BaseUrl())));
    const std::string picture = fakestudio::MakePng(64, 64), announced = fakestudio::HugeBody(8u << 20);
    for (int i = 1; i <= kApps; ++i) {
      const bool stops = i % 6 == 3 && i < 24;
      server.Script("GET", "/img/app" + std::to_string(i) + ".png",
                    stops ? fakestudio::Reply::Stall(fakestudio::Reply::Bytes(announced, "image/png"), 64)
                          : fakestudio::Reply::Bytes(picture, "image/png"));
      if (stops) stopping.insert(server.BaseUrl() + "/img/app" + std::to_string(i) + ".png");
    }
    testsupport::SettleBeforeEachFrame(h, server);
  }
  void TearDown() override {
    h.BeforeEachFrame({});
    server.Release();
    server.Stop();
  }

  RecommendedGameListCtrl_HonorOverseas* OpenList() {
    if (!h.Tap("ShellButtons/MoreGameBtn")) return nullptr;
    SceneObject* o = h.FindAny("Canvas_Start_Honor_overseas/MoreGameViewSlot/RecommendedGameList_HonorOverseas");
    return o ? o->GetComponent<RecommendedGameListCtrl_HonorOverseas>() : nullptr;
  }
  // The tiles whose pictures stop, and the others.
  std::vector<RecommendedGameDisplayItem*> Tiles(RecommendedGameListCtrl_HonorOverseas* list, bool stops) {
    std::vector<RecommendedGameDisplayItem*> out;
    for (auto& t : list->displayItemList)
      if (t && stopping.count(t->imageUrl) == static_cast<size_t>(stops)) out.push_back(t.Get());
    return out;
  }
  static bool Waiting(RecommendedGameDisplayItem* t) { return t->waitImage->GetObject()->ActiveSelf(); }

  // Every picture that came shows while those that stopped still wait.
  void ExpectTheOthersShowFirst(RecommendedGameListCtrl_HonorOverseas* list) {
    ASSERT_EQ(list->displayItemList.size(), static_cast<size_t>(kApps));
    ASSERT_EQ(Tiles(list, true).size(), stopping.size());
    EXPECT_TRUE(FramesUntil(h, [&] {
      const auto came = Tiles(list, false);
      return std::all_of(came.begin(), came.end(), [](RecommendedGameDisplayItem* t) { return Picture(t) != nullptr; });
    }, 1));
    for (RecommendedGameDisplayItem* t : Tiles(list, false)) EXPECT_TRUE(Picture(t)) << t->imageUrl;
    for (RecommendedGameDisplayItem* t : Tiles(list, true)) EXPECT_TRUE(Waiting(t)) << t->imageUrl;
  }

  fakestudio::FakeStudioServer server;
  std::set<std::string> stopping;
  PlayHarness h;
};

}  // namespace

// The list opens with every picture that came, the four that stopped end empty by the low-speed
// limit (5 s), long before the request's whole limit (8 s); at the list's next opening the pictures
// come again (from the cache) with none waiting for the tiles before it.
TEST_F(StoppedPictures, EveryPictureThatCameShowsAndThoseThatStoppedEndEmpty) {
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Start", AssetsScene("Start")));
  h.Seconds(1);
  PassConsent(h);
  RecommendedGameListCtrl_HonorOverseas* list = OpenList();
  ASSERT_TRUE(list);
  ExpectTheOthersShowFirst(list);
  EXPECT_TRUE(FramesUntil(h, [&] {
    const auto stopped = Tiles(list, true);
    return std::none_of(stopped.begin(), stopped.end(), Waiting);
  }, 6));
  for (RecommendedGameDisplayItem* t : Tiles(list, true)) EXPECT_FALSE(Picture(t)) << t->imageUrl;
  const int failed = h.Logs().Count("Picture download failed: ");
  EXPECT_GE(failed, static_cast<int>(stopping.size()));
  EXPECT_EQ(h.Logs().Count("Picture download failed: the reply stopped: under 1024 bytes a second for 5 s"), failed)
      << h.Logs().Dump();

  ASSERT_TRUE(h.Tap("Canvas_Start_Honor_overseas/MoreGameViewSlot/RecommendedGameList_HonorOverseas/Panel/Back"));
  ASSERT_TRUE(FramesUntil(h, [&] { return !h.FindAny("Canvas_Start_Honor_overseas/MoreGameViewSlot/RecommendedGameList_HonorOverseas"); }, 3));
  list = OpenList();
  ASSERT_TRUE(list);
  ExpectTheOthersShowFirst(list);
}
