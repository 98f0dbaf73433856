/*
 * Feeds the app lists, the advert and its picture from a server that answers badly, hangs or
 * cannot be reached, and checks that a failed fetch logs its line and leaves the accepted lists in
 * place. A helper first loads the canvas scene and waits for good lists, which the later checks
 * compare against. A round then scripts the answer, clears the logs, starts one fetch and runs
 * frames until the failure shows. Scripts, logs and network settings carry over between the rounds
 * of a test, so an earlier fetch must have ended before the logs are cleared.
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

// A reply the client must refuse, and the failure line it must log once.
struct BadReply {
  // Goes into the trace, so a failed check names its row.
  const char* name;
  Reply reply;
  // Matched as a part of the logged text: "获取数据失败" is also counted inside "获取数据失败 catch:".
  const char* line;
};

// The helpers return a pointer, and gtest's ASSERT macros work only in void functions, so they use
// EXPECT and may hand back null after a failure. A test that uses the canvas has to check the
// pointer first.
class StudioFailures : public ShellNetTest {
 protected:
  // The overseas canvas of HonorHaiWai with a first good app list in place.
  Canvas_Start_Honor_overseas* OverseasWithApps() {
    EXPECT_TRUE(h->LoadSceneText("Start", CanvasesScene(R"({"aDType": "HonorHaiWai"})")));
    // A recorded request only shows that it was sent. Settle then lets the reply be handled before
    // the apps are counted.
    EXPECT_TRUE(Until([&] { return !To("/v1/api/appList").empty(); }));
    EXPECT_TRUE(Settle());
    auto* c = Canvas_Start_Honor_overseas::Instance();
    EXPECT_TRUE(c && c->appInfos.size() == 3u);
    return c;
  }
  Canvas_Start_Honor* DomesticWithApps() {
    engine::DesktopPlugin::Get().settings.storeParameters = "com.studio.app1";
    EXPECT_TRUE(h->LoadSceneText("Start", CanvasesScene(R"({"aDType": "Honor"})")));
    h->Frame();
    MyADManager::Instance()->HonorInitEnd();
    // The two requests are the top list and, once that has passed, the sub list.
    EXPECT_TRUE(Until([&] { return server.Requests().size() >= 2; }));
    EXPECT_TRUE(Settle());
    auto* c = Canvas_Start_Honor::Instance();
    EXPECT_TRUE(c && c->topAppDataList.size() == 3u && c->subAppDataList.size() == 3u);
    return c;
  }
  // Game time past the app list's one-second limit.
  void PastLimit() { h->Seconds(1.1); }
};

}  // namespace

// The overseas app list: number and text 200 pass; everything else logs one line and keeps the
// shown apps ("ios_id" is cleared at every reply).
TEST_F(StudioFailures, OverseasAppListStatusTable) {
  auto* c = OverseasWithApps();
  ASSERT_TRUE(c);
  const std::string base = server.BaseUrl();
  // Two apps against the three in place, so the size alone tells whether a reply was taken over.
  const std::vector<fakestudio::AdApp> two = {{"com.a", "1", "A", base + "/img/a.png", "https://x.example/a", ""},
                                              {"com.b", "1", "B", base + "/img/b.png", "https://x.example/b", ""}};
  // The rows fall into two groups by their line. A wrong HTTP code, a wrong status or a body that
  // is refused as a whole gives the plain line; a passing status with unusable data gives the
  // "catch:" line. The first row has 200 in its body but HTTP code 500, so a good body does not
  // make up for a bad code.
  const std::vector<BadReply> bad = {
      {"500 saying 200", Reply::Json(fakestudio::AdAppListBody("200", two), 500), "获取数据失败"},
      {"status success", Reply::Json(fakestudio::AdAppListBody("\"success\"", two)), "获取数据失败"},
      {"status 201", Reply::Json(fakestudio::AdAppListBody("201", two)), "获取数据失败"},
      {"empty", Reply::Json(""), "获取数据失败"},
      {"not JSON", Reply::Text("<html>busy</html>", "text/html"), "获取数据失败"},
      {"too deep", Reply::Json(fakestudio::DeepBody("200", 200)), "获取数据失败"},
      {"over the size limit", Reply::Json(fakestudio::HugeBody(5u << 20)), "获取数据失败"},
      {"no data", Reply::Json(R"({"status":200})"), "获取数据失败 catch:"},
      {"apps an object", Reply::Json(R"({"status":200,"data":{"apps":{"app_bag":"com.a"}}})"), "获取数据失败 catch:"},
      {"record not an object", Reply::Json(R"({"status":"200","data":{"apps":[{"app_bag":"com.a"},7]}})"),
       "获取数据失败 catch:"},
      {"record without app_bag", Reply::Json(R"({"status":200,"data":{"apps":[{"app_name":"A"}]}})"),
       "获取数据失败 catch:"},
  };
  // A copy by value, so a change made to appInfos in place would show in the comparison.
  const nlohmann::json before = c->appInfos;
  for (const BadReply& b : bad) {
    SCOPED_TRACE(b.name);
    server.Script("POST", "/v1/api/appList", b.reply);
    // Comes before each fetch because the previous one was made within the last second of game
    // time.
    PastLimit();
    h->Logs().Clear();
    c->GetAppList();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(h->Logs().Count(b.line), 1);
    // Counts the part both lines share, so a reply that logged the plain line and the "catch:"
    // line together would give 2 and fail.
    EXPECT_EQ(h->Logs().Count("获取数据失败"), 1);
    EXPECT_EQ(c->appInfos, before);
    EXPECT_EQ(c->appInfoNum, 3);
    EXPECT_EQ(c->ios_id, "");
  }
  // The same status once as a JSON number and once as a JSON text.
  for (const char* status : {"200", "\"200\""}) {
    SCOPED_TRACE(status);
    server.Script("POST", "/v1/api/appList", Reply::Json(fakestudio::AdAppListBody(status, two)));
    PastLimit();
    c->GetAppList();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(c->appInfos.size(), 2u);
    // Puts the three apps back; otherwise the second round would start with two and pass even if
    // its reply were refused.
    c->appInfos = before;
  }
}

// The domestic top list: only the exact text "success" passes; a refused top list fetches no sub list.
TEST_F(StudioFailures, DomesticListStatusTable) {
  auto* c = DomesticWithApps();
  ASSERT_TRUE(c);
  const std::vector<fakestudio::ListApp> one = {{"A", "", "https://x.example/?id=com.a", "0"}};
  // A readable reply with the wrong status word logs the "失败" line. A bad HTTP code, an unreadable
  // body or data of the wrong type logs "获取数据Error", even where the status is "success".
  const std::vector<BadReply> bad = {
      {"Success", Reply::Json(fakestudio::AppListBody("\"Success\"", one)), "获取moreGameList数据 失败"},
      {"status 200", Reply::Json(fakestudio::AppListBody("200", one)), "获取moreGameList数据 失败"},
      {"500 saying success", Reply::Json(fakestudio::AppListBody("\"success\"", one), 500), "获取数据Error"},
      {"empty", Reply::Json(""), "获取数据Error"},
      {"not JSON", Reply::Text("<html>busy</html>", "text/html"), "获取数据Error"},
      {"too deep", Reply::Json(fakestudio::DeepBody("\"success\"", 200)), "获取数据Error"},
      {"no apps", Reply::Json(R"({"status":"success","data":{"num":1}})"), "获取数据Error"},
      {"apps a text", Reply::Json(R"({"status":"success","data":{"num":1,"apps":"com.a"}})"), "获取数据Error"},
      {"num a word", Reply::Json(R"({"status":"success","data":{"num":"many","apps":[]}})"), "获取数据Error"},
      {"record a number", Reply::Json(R"({"status":"success","data":{"num":1,"apps":[3]}})"), "获取数据Error"},
  };
  const auto top = c->topAppDataList;
  const auto sub = c->subAppDataList;
  for (const BadReply& b : bad) {
    SCOPED_TRACE(b.name);
    server.Script("GET", "/port/api/appList?type=2", b.reply);
    // Forgets the requests of the start-up, which did include the sub list, so the type=5 count
    // below covers this round alone.
    server.ClearRecord();
    h->Logs().Clear();
    c->SetAppList("");
    ASSERT_TRUE(Settle());
    // Two more frames give a wrongly started sub-list request time to reach the record.
    h->Frames(2);
    EXPECT_EQ(h->Logs().Count(b.line), 1);
    // No expected line holds both texts, so the sum is the number of failure lines: 1 + 0 or 0 +
    // 1.
    EXPECT_EQ(h->Logs().Count("失败") + h->Logs().Count("获取数据Error"), 1);
    EXPECT_EQ(c->topAppDataList, top);
    EXPECT_EQ(c->subAppDataList, sub);
    EXPECT_EQ(server.Hits("/port/api/appList?type=5"), 0);
  }
}

// The advert: a refused reply sends no report and leaves the panel as it was.
TEST_F(StudioFailures, AdvertStatusTable) {
  OverseasWithApps();
  auto* ad = DHInterAD::Instance();
  ASSERT_TRUE(ad);
  // The start-up advert has made the panel ready. After a refused reply isStandby is false, while
  // baoMing keeps the value saved below.
  ASSERT_TRUE(ad->isStandby);
  const std::string bag = ad->baoMing;
  const std::vector<BadReply> bad = {
      {"500 saying 200", Reply::Json(fakestudio::AdvertBody("200", server.BaseUrl()), 500), "获取数据失败"},
      {"status 404", Reply::Json(fakestudio::AdvertBody("404", server.BaseUrl())), "获取数据失败"},
      {"empty", Reply::Json(""), "获取数据失败"},
      {"not JSON", Reply::Text("oops"), "获取数据失败"},
      {"too deep", Reply::Json(fakestudio::DeepBody("200", 200)), "获取数据失败"},
      {"data a list", Reply::Json(R"({"status":200,"data":[]})"), "获取数据失败"},
  };
  for (const BadReply& b : bad) {
    SCOPED_TRACE(b.name);
    server.Script("POST", "/v1/api/advert", b.reply);
    server.ClearRecord();
    h->Logs().Clear();
    ad->GetData();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(h->Logs().Count(b.line), 1);
    // Paths are case-exact: "/v1/api/advert" fetches the advert, "/v1/api/Advert" is the report
    // that follows a good reply.
    EXPECT_TRUE(To("/v1/api/Advert").empty());
    EXPECT_FALSE(ad->isStandby);
    EXPECT_EQ(ad->baoMing, bag);
  }
}

// A server that hangs, then one that refuses: frames go on while the server holds the request,
// the failure line comes once the request's time limit has passed, and what was shown stays.
TEST_F(StudioFailures, NothingWaitsForever) {
  auto* c = OverseasWithApps();
  ASSERT_TRUE(c);
  auto* ad = DHInterAD::Instance();
  ASSERT_TRUE(ad);
  auto& net = engine::NetSettings::Get();
  const std::string base = server.BaseUrl();
  // Not const: the refused round changes both addresses, and the picture entry below captures this
  // by reference, so it then sends the new ones.
  fakestudio::Advert hangingPicture{base + "/img/hang.png", base + "/img/hang.png", "com.studio.x", "1", "9"};
  server.Script("GET", "/img/hang.png", Reply::Hang());

  struct Fetch {
    const char* name;
    std::function<void()> start;
    const char* line;
  };
  // The app list logs response code 0 because no HTTP answer came at all. The picture entry hands
  // ShowItem a good body directly, so only the picture's own request can fail.
  const std::vector<Fetch> fetches = {
      {"app list", [&] { PastLimit(); c->GetAppList(); }, "获取数据 responseCode:0"},
      {"advert", [&] { ad->GetData(); }, "获取数据失败"},
      {"picture",
       [&] { ad->ShowItem(fakestudio::AdvertBody("200", hangingPicture)); }, "Dunhollow插页: picture failed"},
  };
  server.Script("POST", "/v1/api/appList", Reply::Hang());
  server.Script("POST", "/v1/api/advert", Reply::Hang());
  // Hanging has to come first: the refused round overwrites the server address and the picture
  // addresses and does not put them back.
  for (bool refused : {false, true}) {
    if (refused) {
      net.adApiServer = "http://127.0.0.1:9";
      hangingPicture.landscape = hangingPicture.portrait = "http://127.0.0.1:9/img/x.png";
    }
    for (const Fetch& f : fetches) {
      SCOPED_TRACE(std::string(f.name) + (refused ? " refused" : " hanging"));
      if (!refused) {
        // No time limit to end it: ten frames once the server holds the request, with it still held.
        net.requestTimeoutSeconds = testsupport::kPatientSeconds;
        ASSERT_TRUE(Settle());
        h->Logs().Clear();
        f.start();
        // The frames are counted only once the server holds the request, so they really run during
        // the wait.
        ASSERT_TRUE(Until([&] { return server.Hanging() >= 1; }));
        const uint64_t frame0 = engine::Clock::FrameCount();
        h->Frames(10);
        EXPECT_EQ(engine::Clock::FrameCount(), frame0 + 10);  // the frame loop goes on
        EXPECT_GE(engine::Http::PendingCount(), 1u);
        EXPECT_EQ(h->Logs().Count(f.line), 0);
        // Ends the held request of the first half; the Settle below lets its failure be logged
        // before the logs are cleared for the timed half.
        server.Release();
      }
      net.requestTimeoutSeconds = 0.4;
      ASSERT_TRUE(Settle());
      h->Logs().Clear();
      const double t0 = engine::Clock::UnscaledTime();
      f.start();
      // In the refused round nothing is held, so the line comes from the failed connection.
      ASSERT_TRUE(Until([&] { return h->Logs().Count(f.line) == 1; }));
      if (!refused) {
        // The client's own limit ended it (it counts the frames' time): not before it, and with the
        // server still holding the request.
        EXPECT_GE(engine::Clock::UnscaledTime() - t0, 0.35);
        EXPECT_GE(server.Hanging(), 1);
        server.Release();
      }
      EXPECT_EQ(c->appInfos.size(), 3u);
      EXPECT_FALSE(ad->isStandby);
    }
  }
}

// The domestic lists the same way: hanging, then refused.
TEST_F(StudioFailures, DomesticListsWaitForNothing) {
  auto* c = DomesticWithApps();
  ASSERT_TRUE(c);
  auto& net = engine::NetSettings::Get();
  // Only the top list hangs. The sub list depends on it, which is why exactly one request is
  // pending further down.
  server.Script("GET", "/port/api/appList?type=2", Reply::Hang());
  const auto top = c->topAppDataList;
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "hanging");
    if (refused) {
      net.appListServer = "http://127.0.0.1:9";
    } else {
      net.requestTimeoutSeconds = testsupport::kPatientSeconds;
      h->Logs().Clear();
      c->SetAppList("");
      ASSERT_TRUE(Until([&] { return server.Hanging() == 1; }));
      const uint64_t frame0 = engine::Clock::FrameCount();
      h->Frames(10);
      EXPECT_EQ(engine::Clock::FrameCount(), frame0 + 10);
      EXPECT_EQ(engine::Http::PendingCount(), 1u);
      EXPECT_EQ(h->Logs().Count("获取数据Error"), 0);
      server.Release();
      ASSERT_TRUE(Settle());
      // Set after the patient request has ended, and still in force in the refused round.
      net.requestTimeoutSeconds = 0.4;
    }
    h->Logs().Clear();
    c->SetAppList("");
    ASSERT_TRUE(Until([&] { return h->Logs().Count("获取数据Error") == 1; }));
    // Refused requests never reach this server, so it holds none; in the hanging round it still
    // holds the one the client gave up.
    EXPECT_EQ(server.Hanging(), refused ? 0 : 1);  // the client's own limit ended it
    EXPECT_EQ(c->topAppDataList, top);
    // Frees the held request, so the next round's count of held requests starts at 0.
    server.Release();
  }
}
