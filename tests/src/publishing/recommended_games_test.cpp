/*
 * Runs the recommended-games canvases, domestic and overseas, against a scripted local server and
 * checks the lists they open: sizes, tiles, pictures, banners and taps. Domestic and Overseas
 * restart the engine, script the app lists, load the scene and wait for the apps, then empty the
 * server's record so that later requests belong to the test. Most tests then open the list with
 * ShowMoreGameView1 and fetch it from the canvas's slot through OpenList. The tap test works on a
 * lone tile instead and needs the canvas only for its own mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/ExitWithRecommendedGame.h"
#include "src/publishing/ExitWithRecommendedGame_HonorOverseas.h"
#include "src/publishing/GameOverWithRecommendedGame.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RecommendedGameListCtrl.h"
#include "src/publishing/RecommendedGameListCtrl_HonorOverseas.h"
#include "tests/src/publishing/ShellNet.h"

using namespace shellnet;
using fakestudio::Reply;

namespace {

// Both slot fields point at the same object, so a list lands where OpenList looks whichever of the
// two is used.
constexpr const char* kOverseasList =
    R"({"moreGameViewPrefab": {"asset": "publishing/RecommendedGameList_HonorOverseas"}, "moreGameViewSlot": {"ref": 109}, "moreGameViewSlot2": {"ref": 109}})";
constexpr const char* kDomesticList =
    R"({"moreGameViewPrefab": {"asset": "publishing/RecommendedGameList"}, "moreGameViewSlot": {"ref": 103}, "moreGameViewSlot2": {"ref": 103}})";

// The prefix keeps two lists apart in the server's record: app 1 asks for /img/a1.png, and with
// prefix "t" for /img/ta1.png. Numbers start at 1, so app 1 is at index 0.
std::vector<fakestudio::ListApp> ListApps(int n, const std::string& base, const std::string& prefix = "") {
  std::vector<fakestudio::ListApp> out;
  for (int i = 1; i <= n; ++i)
    out.push_back({prefix + "App " + std::to_string(i), base + "/img/" + prefix + "a" + std::to_string(i) + ".png",
                   "https://store.example/details?id=com.studio." + prefix + std::to_string(i), "0"});
  return out;
}

// The strings fill AdApp by position, so their order has to follow that struct.
std::vector<fakestudio::AdApp> AdApps(int n, const std::string& base) {
  std::vector<fakestudio::AdApp> out;
  for (int i = 1; i <= n; ++i)
    out.push_back({"com.studio.o" + std::to_string(i), "1", "O " + std::to_string(i),
                   base + "/img/o" + std::to_string(i) + ".png", "https://store.example/o" + std::to_string(i),
                   "c" + std::to_string(i)});
  return out;
}

// True once the picture is really on show. A missing tile, one still waiting and one hidden after
// a failed picture all give false, so it can be polled from the first frame.
bool PictureIn(const RecommendedGameDisplayItem* t) {
  return t && t->imagePack && t->imagePack->GetObject()->ActiveSelf() && t->image && t->image->GetSprite() &&
         !t->waitImage->GetObject()->ActiveSelf();
}

// The picture requests, sorted: a list asks for all its pictures at once.
std::vector<std::string> PictureRequests(const fakestudio::FakeStudioServer& s) {
  // Keeps what follows the five characters of "/img/", so "/img/a1.png" becomes "a1.png". Repeats
  // stay in, which lets a comparison with the full list catch a picture asked for twice.
  std::vector<std::string> out;
  for (auto& r : s.Requests())
    if (r.path.rfind("/img/", 0) == 0) out.push_back(r.path.substr(5));
  std::sort(out.begin(), out.end());
  return out;
}

class RecommendedGames : public ShellNetTest {
 protected:
  void TearDown() override {
    // The screen size is static and the overseas test changes it; left alone it would carry over
    // into the next test.
    Screen::SetSize(1334, 750);
    ShellNetTest::TearDown();
  }
  // A fresh engine each time: the start canvases stay across scene loads.
  void Fresh() {
    // The server is set again after the restart. Scripts and record go too, so a row sees only its
    // own replies and requests.
    h->Restart();
    PointAtServer();
    server.ClearScripts();
    server.ClearRecord();
  }
  // Gives the top row apps with prefix "t" and the grid plain ones. The checks are EXPECT because
  // gtest's ASSERT can't be used in a function that returns a value; callers test the returned
  // pointer instead.
  Canvas_Start_Honor* Domestic(const std::string& edition, int top, int sub) {
    Fresh();
    server.Script("GET", Path(edition, 2),
                  Reply::Json(fakestudio::AppListBody("\"success\"", ListApps(top, server.BaseUrl(), "t"))));
    server.Script("GET", Path(edition, 5), Reply::Json(fakestudio::AppListBody("\"success\"", ListApps(sub, server.BaseUrl()))));
    EXPECT_TRUE(h->LoadSceneText("Start", CanvasesScene(R"({"aDType": ")" + edition + R"("})", "{}", kDomesticList)));
    h->Frame();
    if (auto* c = Canvas_Start_Honor::Instance()) c->SetAppList("");
    // The replies come some frames later, so this waits for the scripted count. Settle comes
    // before ClearRecord, or late requests of the start could be counted as the test's own.
    EXPECT_TRUE(Until([&] {
      auto* c = Canvas_Start_Honor::Instance();
      return c && c->subAppDataList.size() == static_cast<size_t>(sub);
    }));
    EXPECT_TRUE(Settle());
    server.ClearRecord();
    return Canvas_Start_Honor::Instance();
  }
  // The same steps as Domestic, but one POST brings all the apps and there is no separate top row.
  Canvas_Start_Honor_overseas* Overseas(int apps, const std::string& fields = R"({"aDType": "HonorHaiWai"})") {
    Fresh();
    server.Script("POST", "/v1/api/appList", Reply::Json(fakestudio::AdAppListBody("200", AdApps(apps, server.BaseUrl()))));
    EXPECT_TRUE(h->LoadSceneText("Start", CanvasesScene(fields, kOverseasList)));
    EXPECT_TRUE(Until([&] {
      auto* c = Canvas_Start_Honor_overseas::Instance();
      return c && c->appInfos.size() == static_cast<size_t>(apps);
    }));
    EXPECT_TRUE(Settle());
    server.ClearRecord();
    return Canvas_Start_Honor_overseas::Instance();
  }
  // Replies are scripted under the path with its query, so this has to match the request exactly.
  // Type 5 with source 4 gives /port/api/appList?type=5&source_id=4; editions without a source
  // send the type alone.
  static std::string Path(const std::string& edition, int type) {
    std::string p = "/port/api/appList?type=" + std::to_string(type);
    if (edition == "Oppo") p += "&source_id=3";
    if (edition == "Vivo") p += "&source_id=4";
    return p;
  }
  template <class L>
  L* OpenList() {
    // Any L but the domestic controller looks in the overseas slot. A missing or empty slot gives
    // null, so a list that didn't open fails the caller's ASSERT.
    SceneObject* slot = h->FindAny(std::is_same_v<L, RecommendedGameListCtrl> ? "Canvas_Start_Honor/Slot"
                                                                               : "Canvas_Start_Honor_overseas/Slot");
    if (!slot || slot->GetTransform()->ChildCount() == 0) return nullptr;
    return slot->GetTransform()->GetChild(0)->GetObject()->GetComponent<L>();
  }
  // An empty vector counts as done, so the caller has to know that there are tiles.
  bool AllPicturesIn(const std::vector<Ref<RecommendedGameDisplayItem>>& tiles) {
    return Until([&] {
      for (auto& t : tiles)
        if (!PictureIn(t.Get())) return false;
      return true;
    });
  }
};

}  // namespace

// Domestic grid layout by edition; each tile's picture is asked for once.
TEST_F(RecommendedGames, DomesticLayoutAndPictures) {
  struct Row {
    const char* edition;
    float height, position, scrolled;
  };
  // Nine apps in rows of four make three rows. The position is minus half the height (754 / 2 =
  // 377), and the scrolled content is 1200 taller than the grid (754 + 1200 = 1954).
  for (const Row& r : {Row{"Honor", 754, -377, 1954}, Row{"Oppo", 630, -315, 1830}}) {
    SCOPED_TRACE(r.edition);
    Canvas_Start_Honor* c = Domestic(r.edition, 3, 9);
    ASSERT_TRUE(c);
    c->ShowMoreGameView1();
    auto* list = OpenList<RecommendedGameListCtrl>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isShow);
    EXPECT_FLOAT_EQ(list->subViewContent->SizeDelta().y, r.height);
    EXPECT_FLOAT_EQ(list->subViewContent->AnchoredPosition().y, r.position);
    EXPECT_FLOAT_EQ(list->ScrollViewContent->SizeDelta().y, r.scrolled);
    // The 3 top apps come first, then the 9 of the grid, so index 3 is the first grid tile.
    ASSERT_EQ(list->displayItemList.size(), 12u);
    EXPECT_FALSE(c->IsCanShowBanner());
    // The record is complete only when all the pictures are in, so this wait must come before the
    // comparison.
    ASSERT_TRUE(AllPicturesIn(list->displayItemList));
    EXPECT_EQ(PictureRequests(server), (std::vector<std::string>{"a1.png", "a2.png", "a3.png", "a4.png", "a5.png",
                                                                 "a6.png", "a7.png", "a8.png", "a9.png", "ta1.png",
                                                                 "ta2.png", "ta3.png"}));
    // Grid tiles sit in rows of four.
    EXPECT_NE(list->displayItemList[3]->GetTransform()->LocalPosition().x,
              list->displayItemList[4]->GetTransform()->LocalPosition().x);
    // The first grid row is 3 to 6 and the second 7 to 10, so 3 and 7 share a column.
    EXPECT_FLOAT_EQ(list->displayItemList[3]->GetTransform()->LocalPosition().x,
                    list->displayItemList[7]->GetTransform()->LocalPosition().x);
  }
}

// The back button hides the list; it goes 0.5 s later even when a scene load comes between, so
// the kept slot empties and banners may show again.
TEST_F(RecommendedGames, DomesticHideSurvivesASceneLoad) {
  Canvas_Start_Honor* c = Domestic("Honor", 3, 4);
  ASSERT_TRUE(c);
  c->ShowMoreGameView1();
  auto* list = OpenList<RecommendedGameListCtrl>();
  ASSERT_TRUE(list);
  h->Seconds(1);
  ASSERT_TRUE(h->Tap("Canvas_Start_Honor/Slot/RecommendedGameList/Panel/Back"));
  EXPECT_FALSE(list->isShow);
  ASSERT_TRUE(h->LoadSceneText("Level1", R"({"objects": []})"));
  // Past the 0.5 s delay. From here on the list is checked through its slot, as the list object
  // itself should be gone; the canvas outlives the scene load.
  h->Seconds(0.7);
  EXPECT_EQ(h->FindAny("Canvas_Start_Honor/Slot")->GetTransform()->ChildCount(), 0);
  EXPECT_TRUE(c->IsCanShowBanner());
}

// A picture that never arrives (404, empty, refused address) hides its tile; the others come.
TEST_F(RecommendedGames, FailedPicturesDoNotStopTheOthers) {
  // Scripts the lists itself instead of calling Domestic, because the picture addresses have to
  // change before the reply is built.
  auto apps = ListApps(6, server.BaseUrl());
  apps[1].image = server.BaseUrl() + "/img/missing.png";
  apps[2].image = "";
  apps[3].image = "file:///etc/passwd";
  server.Script("GET", "/port/api/appList?type=2", Reply::Json(fakestudio::AppListBody("\"success\"", ListApps(1, server.BaseUrl(), "t"))));
  server.Script("GET", "/port/api/appList?type=5", Reply::Json(fakestudio::AppListBody("\"success\"", apps)));
  ASSERT_TRUE(h->LoadSceneText("Start", CanvasesScene(R"({"aDType": "Honor"})", "{}", kDomesticList)));
  h->Frame();
  Canvas_Start_Honor::Instance()->SetAppList("");
  ASSERT_TRUE(Until([] { return Canvas_Start_Honor::Instance() && Canvas_Start_Honor::Instance()->subAppDataList.size() == 6; }));
  ASSERT_TRUE(Settle());
  Canvas_Start_Honor::Instance()->ShowMoreGameView1();
  auto* list = OpenList<RecommendedGameListCtrl>();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->imageIndex, static_cast<int>(list->displayItemList.size())) << "every picture asked for at once";
  // Waits until no tile shows its wait image, which holds for loaded and failed pictures alike.
  // AllPicturesIn would never come true here, as three tiles stay hidden.
  ASSERT_TRUE(Until([&] {
    return std::none_of(list->displayItemList.begin(), list->displayItemList.end(),
                        [](const auto& t) { return t->waitImage->GetObject()->ActiveSelf(); });
  }));
  // The single top app is tile 0, so apps[1] to apps[3] are tiles 2 to 4.
  for (int i : {2, 3, 4}) {
    auto* t = list->displayItemList[static_cast<size_t>(i)].Get();
    SCOPED_TRACE(i);
    EXPECT_FALSE(t->imagePack->GetObject()->ActiveSelf());
    EXPECT_FALSE(t->waitImage->GetObject()->ActiveSelf());
    EXPECT_FALSE(t->GetObject()->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
  }
  EXPECT_TRUE(PictureIn(list->displayItemList[5].Get()));
  EXPECT_TRUE(PictureIn(list->displayItemList[6].Get()));
  EXPECT_EQ(server.Hits("/etc/passwd"), 0);
}

// Overseas heights by orientation and the short grid; a second fill's pictures stand.
TEST_F(RecommendedGames, OverseasLayoutAndRefill) {
  struct Row {
    int width, height;
    bool ios, heng;
    float scrolled;
    size_t tiles;
  };
  // The full grid shows all 30 apps, with a height that follows the orientation. The short grid
  // stops at 12 tiles with IsHeng and 13 without, 1024 high in both cases.
  for (const Row& r : {Row{750, 1334, false, false, 2252.4f, 30}, Row{1334, 750, false, false, 1291, 30},
                       Row{1334, 750, true, true, 1024, 12}, Row{750, 1334, true, false, 1024, 13}}) {
    SCOPED_TRACE(r.scrolled);
    Canvas_Start_Honor_overseas* c = Overseas(30);
    ASSERT_TRUE(c);
    // Set before the list opens, since its height depends on the screen.
    Screen::SetSize(r.width, r.height);
    c->ShowMoreGameView1();
    auto* list = OpenList<RecommendedGameListCtrl_HonorOverseas>();
    ASSERT_TRUE(list);
    // The flags are set by hand on a list already filled, so ShowItem has to run again. The count
    // of 12 or 13 also shows that a refill replaces the first 30 tiles and doesn't add to them.
    if (r.ios) {
      list->IsIos = true;
      list->IsHeng = r.heng;
      list->ShowItem(*c->GetAppDataList());
    }
    EXPECT_NEAR(list->ScrollViewContent->SizeDelta().y, r.scrolled, 0.01);
    EXPECT_EQ(list->displayItemList.size(), r.tiles);
    EXPECT_FALSE(c->IsCanShowBanner());
  }
  // A refill while the first fill's pictures come: its own pictures stand.
  Canvas_Start_Honor_overseas* c = Overseas(12);
  c->ShowMoreGameView1();
  auto* list = OpenList<RecommendedGameListCtrl_HonorOverseas>();
  ASSERT_TRUE(list);
  // No frame runs between opening and this refill, so the first fill's pictures are still on their
  // way.
  list->ShowItem(*c->GetAppDataList());
  ASSERT_TRUE(AllPicturesIn(list->displayItemList));
  // 12 and not 24: the refill starts the picture count again.
  EXPECT_EQ(list->imageIndex, 12);
}

// Tile taps: the download way only with the tile's mode and the own app's mode agreeing.
TEST_F(RecommendedGames, TileTaps) {
  struct Row {
    bool domestic;
    const char* tileMode;
    const char* ownMode;
    const char* call;
  };
  // The own app's mode must be "2" in every download case. A domestic tile may then have "1" or
  // "2", an overseas one only "2".
  const std::vector<Row> rows = {{true, "2", "2", "onDownApp"}, {true, "2", "0", "onApp"}, {true, "1", "2", "onDownApp"},
                                 {true, "0", "2", "onApp"},     {false, "2", "2", "onDownApp"}, {false, "2", "1", "onApp"},
                                 {false, "1", "2", "onApp"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.domestic ? "domestic " : "overseas ") + r.tileMode + "/" + r.ownMode);
    if (r.domestic) {
      ASSERT_TRUE(Domestic("Honor", 1, 1));
      Canvas_Start_Honor::Instance()->ios_id = r.ownMode;
    } else {
      ASSERT_TRUE(Overseas(1));
      Canvas_Start_Honor_overseas::Instance()->ios_id = r.ownMode;
    }
    // A bare tile without list or picture, so the result of a tap depends only on its mode, its
    // link and the canvas.
    auto* tile = SceneObject::Create("Tile")->AddComponent<RecommendedGameDisplayItem>();
    tile->ios_id = r.tileMode;
    tile->link = "https://store.example/x";
    engine::DesktopPlugin::Get().ClearCalls();
    tile->Click();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(engine::DesktopPlugin::Get().CountCalls(r.call), 1);
    // Only the overseas tap is reported to the server; the Settle above gives that request time to
    // arrive.
    EXPECT_EQ(To("/v1/api/MoreClick").size(), r.domestic ? 0u : 1u);
    // A link that is no web address must reach neither plug-in call. The calls are emptied first,
    // so the tap before doesn't count.
    tile->link = "javascript:alert(1)";
    engine::DesktopPlugin::Get().ClearCalls();
    tile->Click();
    EXPECT_EQ(engine::DesktopPlugin::Get().CountCalls("onApp") + engine::DesktopPlugin::Get().CountCalls("onDownApp"), 0);
  }
}
