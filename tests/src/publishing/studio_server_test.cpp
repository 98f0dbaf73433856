/*
 * Pins down what the client sends to the studio's servers: method, path, content type, field order
 * and values, for the overseas forms and the domestic lists. A test loads a scene for one edition,
 * waits until the expected requests are recorded, lets the client settle and compares the record.
 * Tests that go through several editions or runs restart the harness, point the client at the
 * server again and clear the record, so the counts belong to one run. The device id is the one
 * value followed across a restart, through the key-value store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/DHInterAD.h"
#include "src/publishing/MyADManager.h"
#include "tests/src/publishing/ShellNet.h"

using namespace shellnet;

namespace {

// Keeps the form's order, so comparing the result checks the order of the fields as well as their
// names.
std::vector<std::string> Names(const Pairs& form) {
  std::vector<std::string> out;
  for (auto& [k, v] : form) out.push_back(k);
  return out;
}

class StudioProtocol : public ShellNetTest {};

}  // namespace

// HonorHaiWai from start-up: the store-code report, the app list and the advert, then each report
// sent by hand: method, case-exact path, fields in order and their values.
TEST_F(StudioProtocol, OverseasRequestsByOperation) {
  // Set before the scene loads, so the start-up requests already show which country is sent.
  engine::DesktopPlugin::Get().settings.country = "FR";
  ASSERT_TRUE(h->LoadSceneText("Start", CanvasesScene(R"({"aDType": "HonorHaiWai"})")));
  // "advert" in lower case is the fetch; the "Advert" report is a different path and not counted
  // here.
  ASSERT_TRUE(Until([&] { return To("/v1/api/appList").size() == 1 && To("/v1/api/advert").size() == 1; }));
  ASSERT_TRUE(Settle());
  auto* canvas = Canvas_Start_Honor_overseas::Instance();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->GetCountry(), "en-US");  // "FR" gives fr-FR, the broadcast en-US
  EXPECT_EQ(canvas->GetAppCode(), "C7");
  EXPECT_EQ(canvas->GetAppBag(), "com.playbox.game");
  const std::string mac = engine::KeyValueStore::GetString("DHAD_MacIp");
  // The id is random to the test, so only its form is checked: at least 16 characters, all of them
  // digits.
  ASSERT_GE(mac.size(), 16u);
  EXPECT_EQ(mac.find_first_not_of("0123456789"), std::string::npos);

  Canvas_Start_Honor_overseas::StaticAdvert();
  Canvas_Start_Honor_overseas::StaticAdvertSuccess();
  Canvas_Start_Honor_overseas::StaticADClick();
  Canvas_Start_Honor_overseas::StaticMoreClick();
  Canvas_Start_Honor_overseas::StaticCommentClick();
  Canvas_Start_Honor_overseas::StaticProtocol();
  // The six reports above are only started by their calls; they must have arrived before the
  // record is read.
  ASSERT_TRUE(Settle());

  struct Row {
    const char* path;
    Pairs form;
    // Rows that leave this out expect exactly one request.
    size_t count = 1;
  };
  const std::vector<Row> rows = {
      {"/v1/api/checkCode", {{"app_code", "C7"}, {"app_bag", "com.playbox.game"}}},
      {"/v1/api/appList", {{"country", "en-US"}, {"id", "3"}, {"limit", "1000"}}},
      {"/v1/api/advert", {{"country", "en-US"}, {"app_code", "C7"}, {"mac_ip", mac}}},
      // Once by the advert's reply, once by hand.
      {"/v1/api/Advert", {{"country", "en-US"}, {"app_code", "C7"}, {"mac_ip", mac}}, 2},
      {"/v1/api/AdvertSuccess", {{"country", "en-US"}, {"app_code", "C7"}, {"mac_ip", mac}, {"advert_id", "77"}}},
      {"/v1/api/Click", {{"country", "en-US"}, {"app_code", "C7"}, {"advert_id", "77"}}},
      {"/v1/api/MoreClick", {{"country", "en-US"}, {"app_code", "C7"}}},
      {"/v1/api/CommentClick", {{"country", "en-US"}, {"app_code", "C7"}}},
      {"/v1/api/Protocol", {{"country", "en-US"}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path);
    auto got = To(r.path);
    // A fatal check, so a missing or doubled request stops here before its fields are compared.
    ASSERT_EQ(got.size(), r.count);
    for (auto& req : got) {
      EXPECT_EQ(req.method, "POST");
      EXPECT_EQ(req.contentType, "application/x-www-form-urlencoded");
      EXPECT_EQ(req.form, r.form);
    }
  }
  // Besides: the advert's landscape picture, and nothing of the app-list server.
  EXPECT_EQ(server.Requests().size(), rows.size() + 2);
  // The total above works out as nine rows, one more for the second "Advert" and one for this
  // picture: 9 + 1 + 1 = 11, which is rows.size() + 2.
  EXPECT_EQ(server.Hits("/img/landscape.png"), 1);
}

// "id" of the app list by edition and brand; every edition but Google sends 3.
TEST_F(StudioProtocol, AppListIdByEditionAndBrand) {
  struct Row {
    const char* edition;
    const char* brand;
    const char* id;
  };
  // For Google the brand decides the id, with "all" giving the same 10 as Quorrin. The three
  // HonorHaiWai rows repeat those brands to show that they make no difference there.
  const std::vector<Row> rows = {{"Google", "Tavelock", "2"},      {"Google", "Brisonel", "11"},
                                 {"Google", "Quorrin", "10"},      {"Google", "all", "10"},
                                 {"HonorHaiWai", "Tavelock", "3"}, {"HonorHaiWai", "Brisonel", "3"},
                                 {"HonorHaiWai", "Quorrin", "3"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.edition) + " " + r.brand);
    // The record belongs to the server and is cleared by hand; otherwise the previous edition's
    // app list would end the wait below at once.
    server.ClearRecord();
    h->Restart();
    PointAtServer();
    ASSERT_TRUE(h->LoadSceneText(
        "Start", CanvasesScene(std::string(R"({"aDType": ")") + r.edition + R"(", "companyType": ")" + r.brand + "\"}")));
    ASSERT_TRUE(Until([&] { return !To("/v1/api/appList").empty(); }));
    ASSERT_TRUE(Settle());
    auto got = To("/v1/api/appList");
    ASSERT_EQ(got.size(), 1u);
    // Compares the whole list of names, so an extra, missing or moved field fails.
    EXPECT_EQ(Names(got[0].form), (std::vector<std::string>{"country", "id", "limit"}));
    EXPECT_EQ(got[0].Field("id"), r.id);
    EXPECT_EQ(got[0].Field("country"), "en-US");
    // Google's interstitial panel is switched off: it never asks for an advert.
    EXPECT_EQ(To("/v1/api/advert").size(), std::string(r.edition) == "Google" ? 0u : 1u);
    EXPECT_TRUE(To("/port/api/appList").empty());  // the domestic canvas serves other editions
  }
}

// The domestic lists: one GET per fetch, the path by edition, top list then sub list.
TEST_F(StudioProtocol, DomesticListPathsByEdition) {
  struct Row {
    const char* edition;
    const char* top;
    const char* sub;
  };
  // The source_id is added after the type: 3 for Oppo, 4 for Vivo, none for Honor.
  const std::vector<Row> rows = {
      {"Honor", "type=2", "type=5"},
      {"Oppo", "type=2&source_id=3", "type=5&source_id=3"},
      {"Vivo", "type=2&source_id=4", "type=5&source_id=4"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.edition);
    server.ClearRecord();
    h->Restart();
    PointAtServer();
    // Set again in each round, after the restart and before the scene loads.
    engine::DesktopPlugin::Get().settings.storeParameters = "com.studio.app1";
    ASSERT_TRUE(h->LoadSceneText("Start", CanvasesScene(std::string(R"({"aDType": ")") + r.edition + "\"}")));
    // Consent is settled: the hand-over runs the edition's start-up.
    engine::KeyValueStore::SetInt("Privacy consent", 1);
    h->Frame();
    // Called by hand to start the list fetches; the frame before it lets the scene's objects run
    // once.
    MyADManager::Instance()->HonorInitEnd();
    ASSERT_TRUE(Until([&] { return server.Requests().size() >= 2; }));
    ASSERT_TRUE(Settle());
    auto got = server.Requests();
    // Exactly two, so a repeated fetch or a request to another path would fail here.
    ASSERT_EQ(got.size(), 2u);
    for (auto& req : got) {
      EXPECT_EQ(req.method, "GET");
      EXPECT_EQ(req.path, "/port/api/appList");
      EXPECT_EQ(req.contentType, "text/html;charset=UTF-8");
    }
    // The record is in order of arrival, so index 0 must be the top list and index 1 the sub list.
    EXPECT_EQ(got[0].query, r.top);
    EXPECT_EQ(got[1].query, r.sub);
    auto* canvas = Canvas_Start_Honor::Instance();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->topAppDataList.size(), 3u);
    // Shows that ios_id was set from the lists, and to a value other than the one in the app's own
    // record.
    EXPECT_EQ(canvas->ios_id, "2");  // its own record says "1"
    EXPECT_FALSE(Canvas_Start_Honor_overseas::Instance());
  }
}

// The pseudo device id is made once and sent unchanged on later runs.
TEST_F(StudioProtocol, MacIpKeptAcrossRestart) {
  ASSERT_TRUE(h->LoadSceneText("Start", CanvasesScene(R"({"aDType": "HonorHaiWai"})")));
  ASSERT_TRUE(Until([&] { return To("/v1/api/advert").size() == 1; }));
  const std::string first = To("/v1/api/advert")[0].Field("mac_ip");
  ASSERT_FALSE(first.empty());
  // What was sent must also be what was stored, since the next run reads it from there.
  EXPECT_EQ(engine::KeyValueStore::GetString("DHAD_MacIp"), first);
  EXPECT_FALSE(h->Logs().Contains(first));  // never logged
  h->Restart();
  PointAtServer();
  // Without this the first run's advert request would satisfy the wait, and the id would be
  // compared with itself.
  server.ClearRecord();
  ASSERT_TRUE(h->LoadSceneText("Start", CanvasesScene(R"({"aDType": "HonorHaiWai"})")));
  ASSERT_TRUE(Until([&] { return To("/v1/api/advert").size() == 1; }));
  EXPECT_EQ(To("/v1/api/advert")[0].Field("mac_ip"), first);
}

// Without an overseas canvas the reports send nothing and the getters answer their defaults.
TEST_F(StudioProtocol, NoOverseasCanvasSendsNoReports) {
  // The scene has the ad manager but no overseas canvas, so the static methods below find no
  // instance to work on.
  ASSERT_TRUE(h->LoadSceneText("Start", R"({"objects": [{"name": "Canvas", "rect": {},
      "components": [{"Canvas": {}}],
      "children": [{"name": "MyADManager", "rect": {}, "components": [{"MyADManager": {"aDType": "HonorHaiWai"}}]}]}]})"));
  h->Frames(3);
  Canvas_Start_Honor_overseas::StaticAdvert();
  Canvas_Start_Honor_overseas::StaticAdvertSuccess();
  Canvas_Start_Honor_overseas::StaticADClick();
  Canvas_Start_Honor_overseas::StaticMoreClick();
  Canvas_Start_Honor_overseas::StaticCommentClick();
  Canvas_Start_Honor_overseas::StaticProtocol();
  // Some frames for a request to start, so that the empty record afterwards means something.
  h->Frames(5);
  EXPECT_EQ(engine::Http::PendingCount(), 0u);
  EXPECT_TRUE(server.Requests().empty());
  // Differs from the "en-US" that a canvas gives, so the answer can be told apart as the default.
  EXPECT_EQ(Canvas_Start_Honor_overseas::StaticGetCountry(), "zh-CN");
  EXPECT_EQ(Canvas_Start_Honor_overseas::StaticGetAppCode(), "");
  EXPECT_EQ(Canvas_Start_Honor_overseas::StaticGetMacIp(), "");
  // Asking for the id without a canvas must not create and store one.
  EXPECT_FALSE(engine::KeyValueStore::HasKey("DHAD_MacIp"));
}
