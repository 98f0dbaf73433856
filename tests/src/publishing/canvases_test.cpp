/*
 * Drives the overseas and domestic start canvases through scenes built in the test, with a
 * scripted local server for the app lists and a desktop plug-in whose recorded calls stand for the
 * device's. A test scripts its replies first, because loading the scene already sends the list
 * request, then feeds the canvas the store parameters and the installed packages. The results are
 * read back from the canvas's lists, the server's record, the plug-in's call counts and the log.
 * These records add up, so tests clear them just before the step they count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/core/MyAppLanguage.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/MyADManager.h"
#include "tests/src/publishing/ShellNet.h"

using namespace shellnet;
using fakestudio::Reply;

namespace {

// The refs point at objects inside the scene that CanvasesScene builds. This set goes in as its
// second argument, for the overseas canvas; the domestic set below is the third.
constexpr const char* kSlots = R"({"moreGameViewPrefab": {"ref": 110}, "moreGameViewSlot": {"ref": 109}})";
constexpr const char* kDomesticSlots = R"({"moreGameViewPrefab": {"ref": 111}, "moreGameViewSlot": {"ref": 103}})";

int PluginCalls(const char* method) { return engine::DesktopPlugin::Get().CountCalls(method); }

class Canvases : public ShellNetTest {
 protected:
  // Returns once the list request has been sent and its reply handled, so callers can read
  // appInfos at once. The checks are EXPECT because gtest's ASSERT macros need a function
  // returning void; callers therefore assert the pointer themselves.
  Canvas_Start_Honor_overseas* Overseas(const std::string& fields = R"({"aDType": "HonorHaiWai"})") {
    EXPECT_TRUE(h->LoadSceneText("Start", CanvasesScene(fields, kSlots)));
    EXPECT_TRUE(Until([&] { return !To("/v1/api/appList").empty(); }));
    EXPECT_TRUE(Settle());
    return Canvas_Start_Honor_overseas::Instance();
  }
  // Runs a single frame and does not wait for the lists: the callers still have to set the own
  // package and the installed apps, and then wait for the requests they expect.
  Canvas_Start_Honor* Domestic(const std::string& fields) {
    EXPECT_TRUE(h->LoadSceneText("Start", CanvasesScene(fields, "{}", kDomesticSlots)));
    h->Frame();
    return Canvas_Start_Honor::Instance();
  }
};

}  // namespace

// The plug-in's country: the table's tag, the app language, then (with the broadcast) zh-CN or en-US.
TEST_F(Canvases, CountryTable) {
  auto* c = Overseas();
  ASSERT_TRUE(c);
  struct Row {
    const char* code;
    const char* tag;
    const char* after;  // after the broadcast
    bool chinese;
  };
  // Lookup is by exact upper-case code, so "fr" gives "other" although "FR" gives "fr-FR".
  // Taiwan's tag starts with "zh" too, yet the app language does not become Chinese and the
  // broadcast turns it into en-US.
  const std::vector<Row> rows = {{"FR", "fr-FR", "en-US", false}, {"CN", "zh-CN", "zh-CN", true},
                                 {"TW", "zh-TW", "en-US", false}, {"AF", "fa_AF", "en-US", false},
                                 {"RU", "RU", "en-US", false},    {"XX", "other", "en-US", false},
                                 {"fr", "other", "en-US", false}, {"", "other", "en-US", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    c->SetCountry(r.code, false);
    EXPECT_EQ(c->GetCountry(), r.tag);
    EXPECT_EQ(MyAppLanguage::Instance()->IsChinese(), r.chinese);
    // Emptied so that the log line found below can come only from the call with the broadcast.
    h->Logs().Clear();
    c->SetCountry(r.code, true);
    EXPECT_EQ(c->GetCountry(), r.after);
    EXPECT_TRUE(h->Logs().Contains(std::string("SetCountry Start:") + r.code + ",_country:" + r.after));
  }
  // Tries all 676 two-letter codes, so an entry lost from or added to the table changes the count.
  // A code whose tag is the code itself, such as "RU", counts as known.
  int known = 0;
  for (char a = 'A'; a <= 'Z'; ++a)
    for (char b = 'A'; b <= 'Z'; ++b)
      if (Canvas_Start_Honor_overseas::CountryTag(std::string{a, b}) != "other") ++known;
  EXPECT_EQ(known, 109);
}

// Store parameters without a package part keep the whole value as the code.
TEST_F(Canvases, StoreParametersWithoutPackage) {
  auto* c = Overseas();
  ASSERT_TRUE(c);
  c->SetPara("C9");
  EXPECT_EQ(c->GetAppCode(), "C9");
  EXPECT_EQ(c->GetAppBag(), "");
  EXPECT_EQ(h->Logs().Count("SetHuaWeiPara: no package part"), 1);
  // An empty value is ignored and does not wipe the code stored before.
  c->SetPara("");
  EXPECT_EQ(c->GetAppCode(), "C9");
}

// A reply whose apps are all installed: counted, none shown, nothing opens.
TEST_F(Canvases, AllInstalledShowsNothing) {
  auto* c = Overseas();
  ASSERT_TRUE(c);
  // The installed packages must be known before the list is fetched again, since they decide which
  // apps of the reply are left out. appInfoNum still counts the three received.
  c->SetAppList("com.studio.app1,com.studio.app2,com.studio.app3");
  ASSERT_TRUE(Settle());
  h->Seconds(1.1);
  c->GetAppList();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(c->appInfoNum, 3);
  EXPECT_TRUE(c->appInfos.empty());
  // The list is there but empty, whereas a random pick from it gives null; callers have to test
  // for both.
  ASSERT_TRUE(c->GetAppDataList());
  EXPECT_TRUE(c->GetAppDataList()->empty());
  EXPECT_FALSE(c->GetRandomAppData());
  c->ShowMoreGameView1();
  EXPECT_EQ(h->Find("Canvas_Start_Honor_overseas/Slot")->GetTransform()->ChildCount(), 0);
}

// The own app's "tag_name" "2" makes a tap download; every tap sends MoreClick; the view opens in the
// slot and keeps the banner off; the manager's switch keeps the list shut.
TEST_F(Canvases, OverseasTapsSlotsAndBanner) {
  server.Script("POST", "/v1/api/appList",
                Reply::Json(fakestudio::AdAppListBody("200", {{"com.playbox.game", "2", "Me", "", "https://s.example/me", ""},
                                                              {"com.b", "1", "B", "", "https://s.example/b", ""}})));
  auto* c = Overseas();
  ASSERT_TRUE(c);
  // The own app's entry is taken out of appInfos, but its "2" is kept in ios_id. B's entry says
  // "1", and the tap on B's link below still downloads, because the own app's value decides.
  EXPECT_EQ(c->ios_id, "2");
  ASSERT_EQ(c->appInfos.size(), 1u);
  server.ClearRecord();
  Canvas_Start_Honor_overseas::DownloadGame("https://s.example/b");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PluginCalls("onDownApp"), 1);
  EXPECT_EQ(To("/v1/api/MoreClick").size(), 1u);

  ASSERT_TRUE(h->LoadSceneText("Level1", R"({"objects": []})"));
  EXPECT_TRUE(c->IsCanShowBanner());
  c->ShowMoreGameView1();
  EXPECT_EQ(h->FindAny("Canvas_Start_Honor_overseas/Slot")->GetTransform()->ChildCount(), 1);
  EXPECT_FALSE(c->IsCanShowBanner());
  ASSERT_TRUE(h->LoadSceneText("Map", R"({"objects": []})"));
  // With the opened view gone at once, the scene's name is the one thing left that can keep the
  // banner off. It also empties the slot for the count at the end.
  engine::DestroyNow(h->FindAny("Canvas_Start_Honor_overseas/Slot")->GetTransform()->GetChild(0)->GetObject());
  EXPECT_FALSE(c->IsCanShowBanner());  // "map" is in the list

  MyADManager::Instance()->IsPingBiMoreGame = true;
  c->ShowMoreGameView1();
  c->ShowMoreGameView2();
  EXPECT_EQ(h->FindAny("Canvas_Start_Honor_overseas/Slot")->GetTransform()->ChildCount(), 0);
}

// The domestic lists: installed apps removed by the package after the first "=", the own app's
// download mode, Vivo's store edition fetching once.
TEST_F(Canvases, DomesticListsAndModes) {
  // Nothing after the first "=" is cut, so a further parameter stays in the package name; a link
  // with no "=" is taken whole.
  EXPECT_EQ(Canvas_Start_Honor::PackageOf({{"app_link", "https://s.example/d?id=com.x.y&x=1"}}), "com.x.y&x=1");
  EXPECT_EQ(Canvas_Start_Honor::PackageOf({{"app_link", "com.plain"}}), "com.plain");
  struct Mode {
    const char* recommend;
    bool downloads;
  };
  for (const Mode& m : {Mode{"1", true}, Mode{"0", false}, Mode{"2", true}}) {
    SCOPED_TRACE(m.recommend);
    h->Restart();
    PointAtServer();
    server.ClearRecord();
    server.Script("GET", "/port/api/appList?type=2",
                  Reply::Json(fakestudio::AppListBody("\"success\"", {{"A", "", "https://s.example/?id=com.x.y", m.recommend},
                                                                       {"B", "", "https://s.example/?id=com.b", "0"}})));
    auto* c = Domestic(R"({"aDType": "Honor"})");
    ASSERT_TRUE(c);
    c->SetPara("com.x.y");
    // Empty pieces between and after the commas are dropped, leaving two names. The own package is
    // among them, so its entry must disappear from the top list.
    c->SetAppList("com.x.y,,com.other,");
    EXPECT_EQ(c->appNameList, (std::vector<std::string>{"com.x.y", "com.other"}));
    ASSERT_TRUE(Until([&] { return server.Hits("/port/api/appList?type=5") == 1; }));
    ASSERT_TRUE(Settle());
    h->Frames(2);
    ASSERT_EQ(c->topAppDataList.size(), 1u);  // the own, installed app is dropped
    EXPECT_EQ(Canvas_Start_Honor::PackageOf(c->topAppDataList[0]), "com.b");
    engine::DesktopPlugin::Get().ClearCalls();
    // B's own value is "0" in each round, so the download in rounds "1" and "2" shows that the own
    // app's value rules, even after its entry was dropped.
    Canvas_Start_Honor::DownloadGame("https://s.example/?id=com.b");
    EXPECT_EQ(PluginCalls("onDownApp"), m.downloads ? 1 : 0);
    EXPECT_EQ(PluginCalls("onApp"), m.downloads ? 0 : 1);
    const auto three = c->GetRandomAppData(3);
    EXPECT_EQ(three.size(), 3u);  // one of the top list, two distinct of the sub list
    EXPECT_NE(three[1], three[2]);
    // A request for two gives an empty result, not a shorter list, so callers must check the size
    // before indexing.
    EXPECT_TRUE(c->GetRandomAppData(2).empty());
  }
  h->Restart();
  PointAtServer();
  server.ClearRecord();
  auto* vivo = Domestic(R"({"aDType": "Vivo", "isVivoJuHe": false})");
  ASSERT_TRUE(vivo);
  // Two calls in a row would show a second fetch; the type=2 list must still be asked for once.
  vivo->SetAppList("a");
  vivo->SetAppList("b");
  ASSERT_TRUE(Until([&] { return server.Hits("/port/api/appList?type=5&source_id=4") >= 1; }));
  ASSERT_TRUE(Settle());
  h->Frames(3);
  EXPECT_EQ(server.Hits("/port/api/appList?type=2&source_id=4"), 1);
}

// The domestic banner rule: off in "Map", on in a level unless a list is open.
TEST_F(Canvases, DomesticBannerRule) {
  auto* c = Domestic(R"({"aDType": "Oppo"})");
  ASSERT_TRUE(c);
  // Put in by hand, so the test does not depend on a list from the server.
  c->topAppDataList.push_back({{"app_name", "A"}});
  ASSERT_TRUE(h->LoadSceneText("Map", R"({"objects": []})"));
  EXPECT_FALSE(c->IsCanShowBanner());
  ASSERT_TRUE(h->LoadSceneText("Level2", R"({"objects": []})"));
  EXPECT_TRUE(c->IsCanShowBanner());
  engine::DesktopPlugin::Get().ClearCalls();
  c->ShowMoreGameView1();
  EXPECT_EQ(PluginCalls("HideBanner"), 1);
  EXPECT_FALSE(c->IsCanShowBanner());
}

// The start scene loaded again: the kept canvases stay the ones serving, the new copies go.
TEST_F(Canvases, StartSceneAgainKeepsTheFirstCanvases) {
  auto* c = Overseas();
  ASSERT_TRUE(c);
  // A mark on the first canvas: it shows that the survivor kept its state, beyond being at the
  // same address.
  c->appCode = "first";
  ASSERT_TRUE(h->LoadSceneText("Map", R"({"objects": []})"));
  ASSERT_TRUE(h->LoadSceneText("Start", CanvasesScene(R"({"aDType": "HonorHaiWai"})", kSlots)));
  h->Frames(3);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Canvas_Start_Honor_overseas::Instance(), c);
  EXPECT_EQ(engine::FindComponents<Canvas_Start_Honor_overseas>(true).size(), 1u);
  EXPECT_EQ(engine::FindComponents<Canvas_Start_Honor>(true).size(), 1u);
  EXPECT_EQ(c->appCode, "first");
  EXPECT_EQ(h->Logs().ErrorCount(), 0);
}
