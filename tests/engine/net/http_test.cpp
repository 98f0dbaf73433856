#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "NetTestSupport.h"
#include "engine/net/Http.h"
#include "engine/net/Json.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine;
using namespace nettest;
using fakestudio::Reply;

namespace {

// Waits for a request in a routine, the way the game's senders do.
class Sender : public Component {
 public:
  std::shared_ptr<HttpRequest> request;
  std::vector<std::string> steps;
  Routine Send(std::string url) {
    request = Http::Get(url, this);
    steps.push_back("sent");
    co_await request;
    steps.push_back("reply " + std::to_string(request->StatusCode()));
  }
};

// An address on loopback where nothing listens any more: connections are refused.
std::string ClosedServerUrl(const std::string& target) {
  fakestudio::FakeStudioServer closed;
  EXPECT_TRUE(closed.Start());
  std::string url = closed.BaseUrl() + target;
  closed.Stop();
  return url;
}

class HttpTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto& r = TypeRegistry::Get();
    if (r.FirstTime("tests.net.http")) r.ComponentType<Sender>("Sender");
  }
};

TEST_F(HttpTest, GetCompletesOnTheMainThreadWithStatusAndBody) {
  auto req = Http::Get(server.BaseUrl() + "/port/api/appList?type=2&source_id=3");
  bool inFrame = false;
  int calls = 0;
  req->OnComplete([&](const HttpRequest& r) {
    ++calls;
    inFrame = Engine::Current().InFrame();
    EXPECT_EQ(r.StatusCode(), 200);
  });
  EXPECT_FALSE(req->IsDone());
  FramesUntil([&] { return req->IsDone(); });
  ASSERT_TRUE(req->Succeeded()) << req->Error();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(inFrame);
  auto reply = ParseJson(req->Body());
  ASSERT_TRUE(reply);
  EXPECT_EQ(JsonView(*reply)["status"].Text(), "success");
  EXPECT_EQ(JsonView(*reply)["data"]["apps"].Size(), 3u);
  EXPECT_EQ(server.Hits("/port/api/appList?type=2&source_id=3"), 1);
  EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HttpTest, FormPostSendsFieldsInOrderAndEncoded) {
  HttpFields fields = {{"country", "zh-CN"}, {"id", "3"}, {"limit", "1000"}, {"名 字", "a&b=c+d%\r\n"}, {"empty", ""}};
  auto req = Http::PostForm(server.BaseUrl() + "/v1/api/appList", fields);
  FramesUntil([&] { return req->IsDone(); });
  ASSERT_TRUE(req->Succeeded()) << req->Error();
  EXPECT_EQ(JsonView(*ParseJson(req->Body()))["status"].Text(), "200");

  auto seen = server.RequestsTo("/v1/api/appList");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(seen[0].body, "country=zh-CN&id=3&limit=1000&%E5%90%8D%20%E5%AD%97=a%26b%3Dc%2Bd%25%0D%0A&empty=");
  EXPECT_EQ(seen[0].form, fakestudio::Pairs(fields.begin(), fields.end()));
}

TEST_F(HttpTest, ScriptedRepliesReachTheClientAsWritten) {
  const std::string list = "/port/api/appList?type=1&source_id=4";
  struct Case {
    const char* name;
    Reply reply;
    std::optional<std::string> status;  // absent: the body is no JSON object
    size_t apps;
  } cases[] = {
      {"success", Reply::Json(fakestudio::AppListBody("\"success\"", 2, "")), "success", 2},
      {"Success", Reply::Json(fakestudio::AppListBody("\"Success\"", 1, "")), "Success", 1},
      {"number 200", Reply::Json(fakestudio::AdAppListBody("200", 3, "")), "200", 3},
      {"text 200", Reply::Json(fakestudio::AdAppListBody("\"200\"", 0, "")), "200", 0},
      {"mistyped fields", Reply::Json(R"({"status":"success","data":{"num":"x","apps":{"a":1}}})"), "success", 0},
      {"missing fields", Reply::Json(R"({"data":{}})"), std::nullopt, 0},
      {"not JSON", Reply::Text("<html>oops</html>", "text/html"), std::nullopt, 0},
      {"empty", Reply::Json(""), std::nullopt, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.Script("GET", list, c.reply);
    auto body = ParseJson(Http::GetText(server.BaseUrl() + list));
    JsonView root = body ? JsonView(*body) : JsonView();
    EXPECT_EQ(root["status"].Text(), c.status);
    EXPECT_EQ(root["data"]["apps"].IsArray() ? root["data"]["apps"].Size() : 0u, c.apps);
  }
  EXPECT_EQ(server.Hits(list), 8);
}

TEST_F(HttpTest, PathsAreCaseExact) {
  auto lower = Http::PostForm(server.BaseUrl() + "/v1/api/advert", {{"country", "US"}});
  auto upper = Http::PostForm(server.BaseUrl() + "/v1/api/Advert", {{"country", "US"}});
  auto wrongCase = Http::Get(server.BaseUrl() + "/port/api/AppList?type=1");
  FramesUntil([&] { return lower->IsDone() && upper->IsDone() && wrongCase->IsDone(); });
  EXPECT_TRUE(JsonView(*ParseJson(lower->Body()))["data"].Has("advert_id"));
  EXPECT_TRUE(upper->Succeeded());
  EXPECT_FALSE(JsonView(*ParseJson(upper->Body()))["data"].Has("advert_id"));
  EXPECT_EQ(wrongCase->StatusCode(), 404);
  EXPECT_EQ(wrongCase->Error(), "HTTP 404");
}

// Each failure ends cleanly while frames go on; a hanging server by the request's own time limit.
TEST_F(HttpTest, FailuresEndCleanlyWithinTheTimeout) {
  std::string refusedUrl = ClosedServerUrl("/port/api/appList?type=1");
  server.Script("GET", "/port/api/appList?type=1", Reply::Status(500));
  server.Script("GET", "/port/api/appList?type=5", Reply::Hang());

  struct Case {
    const char* name;
    std::string url;
    long status;
    double limit;  // the request's time limit
  } cases[] = {
      {"refused", refusedUrl, 0, testsupport::kPatientSeconds},
      {"500", server.BaseUrl() + "/port/api/appList?type=1", 500, testsupport::kPatientSeconds},
      {"hang", server.BaseUrl() + "/port/api/appList?type=5", 0, 0.6},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    NetSettings::Get().requestTimeoutSeconds = c.limit;
    auto req = Http::Get(c.url);
    int calls = 0;
    req->OnComplete([&](const HttpRequest&) { ++calls; });
    // Far past the hang's 0.6 s on a loaded machine, far short of the other cases' patient limit.
    int frames = FramesUntil([&] { return req->IsDone(); }, 30);
    ASSERT_TRUE(req->IsDone());
    EXPECT_FALSE(req->Succeeded());
    EXPECT_FALSE(req->Error().empty());
    EXPECT_EQ(req->StatusCode(), c.status);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(frames, 0);
  }
  // The hang ended by the client's limit: the server never answered it.
  // On a loaded machine the 0.6 s may pass before the server's thread reads the hanging request;
  // it reads it later all the same, so wait for that (bounded) rather than for a fixed time.
  FramesUntil([&] { return server.Hanging() == 1; });
  EXPECT_EQ(server.Hanging(), 1);
}

TEST_F(HttpTest, RoutinesAwaitRequestsAndTheOwnerEndsThem) {
  server.Script("GET", "/port/api/appList?type=5", Reply::Hang());
  auto* a = SceneObject::Create("A")->AddComponent<Sender>();
  auto* b = SceneObject::Create("B")->AddComponent<Sender>();
  a->StartRoutine(a->Send(server.BaseUrl() + "/port/api/appList?type=1"));
  b->StartRoutine(b->Send(server.BaseUrl() + "/port/api/appList?type=5"));
  auto requestB = b->request;
  int calls = 0;
  requestB->OnComplete([&](const HttpRequest&) { ++calls; });
  EXPECT_EQ(a->steps, std::vector<std::string>{"sent"});
  FramesUntil([&] { return a->steps.size() == 2; });
  EXPECT_EQ(a->steps, (std::vector<std::string>{"sent", "reply 200"}));

  DestroyNow(b->GetObject());
  h->Frame();
  EXPECT_TRUE(requestB->Cancelled());
  EXPECT_TRUE(requestB->IsDone());
  EXPECT_EQ(Http::PendingCount(), 0u);
  h->Frames(5);
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpTest, CancelledRequestsNeverCallBack) {
  server.Script("GET", "/port/api/appList?type=5", Reply::Hang());
  auto req = Http::Get(server.BaseUrl() + "/port/api/appList?type=5");
  int calls = 0;
  req->OnComplete([&](const HttpRequest&) { ++calls; });
  h->Frames(2);
  req->Cancel();
  EXPECT_TRUE(req->IsDone());
  EXPECT_EQ(req->Error(), "cancelled");
  h->Frames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HttpTest, UnsafeRequestsAreRefusedBeforeSending) {
  struct Case {
    const char* name;
    HttpRequestSpec spec;
    const char* reason;
  } cases[] = {
      {"plain http elsewhere", {"GET", "http://example.com/port/api/appList?type=1", {}, "", 0}, "plain http"},
      {"other scheme", {"GET", "file:///etc/passwd", {}, "", 0}, "unsupported scheme"},
      {"CR LF in a header value",
       {"GET", server.BaseUrl() + "/port/api/appList?type=1", {{"token", "a\r\nX-Injected: 1"}}, "", 0},
       "invalid header"},
      {"LF in a header name", {"GET", server.BaseUrl() + "/port/api/appList?type=1", {{"a\nb", "1"}}, "", 0},
       "invalid header"},
      {"no address", {"GET", "not an address", {}, "", 0}, "not an address"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto req = Http::Send(c.spec);
    int calls = 0;
    req->OnComplete([&](const HttpRequest& r) {
      ++calls;
      EXPECT_TRUE(Engine::Current().InFrame());
      EXPECT_NE(r.Error().find(c.reason), std::string::npos) << r.Error();
    });
    EXPECT_EQ(calls, 0);
    h->Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Http::SendBlocking(c.spec).Ok());
  }
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(h->Logs().Contains("HTTP request refused: plain http"));
}

TEST(HttpAddresses, HttpsAnywherePlainHttpOnlyToLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://applist.studio.example/port/api/appList?type=1", true},
      {"HTTPS://Example.com", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://127.1.2.3/x", true},
      {"http://localhost:1/x", true},
      {"http://[::1]:80/x", true},
      {"http://128.0.0.1/x", false},
      {"http://127.0.0.1.example.com/x", false},
      {"http://localhost.example.com/x", false},
      {"http://user@example.com/x", false},
      {"ftp://127.0.0.1/x", false},
      {"", false},
  };
  for (auto& c : cases) EXPECT_EQ(Http::IsAllowedAddress(c.url), c.allowed) << c.url;
}

TEST_F(HttpTest, RepliesOverTheBodyLimitFail) {
  server.Script("GET", "/big", Reply::Text(std::string(5000, 'x')));
  HttpRequestSpec spec;
  spec.url = server.BaseUrl() + "/big";
  spec.maxBodyBytes = 4096;
  auto req = Http::Send(spec);
  FramesUntil([&] { return req->IsDone(); });
  EXPECT_FALSE(req->Succeeded());
  EXPECT_NE(req->Error().find("over the limit"), std::string::npos) << req->Error();
  EXPECT_FALSE(Http::SendBlocking(spec).Ok());
}

TEST_F(HttpTest, BlockingGetReturnsTheBodyOrEmptyWithinItsTimeout) {
  EXPECT_NE(Http::GetText(server.BaseUrl() + "/port/api/protocal?p_type=1").find("p_content"), std::string::npos);
  // Headers go out as given.
  Http::GetText(server.BaseUrl() + "/port/api/appList?type=1", {{"Content-Type", "text/html;charset=UTF-8"}});
  EXPECT_EQ(server.RequestsTo("/port/api/appList").back().contentType, "text/html;charset=UTF-8");

  // The blocking limit, not the other requests' one, ends a hanging server.
  std::string refused = ClosedServerUrl("/port/api/appList?type=1");
  server.Script("GET", "/port/api/appList?type=5", Reply::Hang());
  server.Script("GET", "/port/api/appList?type=2", Reply::Status(500));
  NetSettings::Get().blockingTimeoutSeconds = 0.6;
  NetSettings::Get().requestTimeoutSeconds = 120;
  for (const std::string& url : {refused, server.BaseUrl() + "/port/api/appList?type=5",
                                 server.BaseUrl() + "/port/api/appList?type=2", server.BaseUrl() + "/nothing"}) {
    SCOPED_TRACE(url);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Http::GetText(url), "");
    // Generous against 0.6 s on a loaded machine, yet far short of the 120 s.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 30.0);
  }
  // On a loaded machine the 0.6 s may pass before the server's thread reads the hanging request;
  // it reads it later all the same, so wait for that (bounded) rather than for a fixed time.
  FramesUntil([&] { return server.Hanging() == 1; });
  EXPECT_EQ(server.Hanging(), 1);
}

}  // namespace

// Replies that announce more than they send and stop: one holds the room for bodies in flight, and
// a second like it and a small one wait behind it, in that order. A reply that stopped ends by the
// low-speed limit, not the request's whole limit; a reply let in counts its limits from its turn, not
// from when it began to wait, so the small one comes whole though it waited longer than its whole
// limit. The limits count the frames' time, and each step waits for the replies it needs (bounded),
// so no machine is too slow.
TEST_F(HttpTest, AStoppedReplyEndsEarlyAndTheOneWaitingBehindItCountsFromItsTurn) {
  const std::string big(1000, 'x');
  for (const char* path : {"/img/first.png", "/img/second.png"})
    server.Script("GET", path, Reply::Stall(Reply::Bytes(big, "image/png"), 64));
  server.Script("GET", "/img/small.png", Reply::Bytes(std::string(100, 'y'), "image/png"));
  auto& s = NetSettings::Get();
  s.maxBytesInFlight = big.size();
  s.requestTimeoutSeconds = 0.8;
  s.lowSpeedSeconds = 0.5;
  auto settled = [](const std::function<bool()>& done) {
    const auto since = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() - since < std::chrono::seconds(60)) {
      PollHttp();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
  };
  std::vector<std::shared_ptr<HttpRequest>> requests;
  requests.push_back(Http::Get(server.BaseUrl() + "/img/first.png"));
  ASSERT_TRUE(settled([] { return Http::BodiesInFlight().held > 0; }));
  requests.push_back(Http::Get(server.BaseUrl() + "/img/second.png"));
  ASSERT_TRUE(settled([] { return Http::BodiesInFlight().waiting == 1; }));
  requests.push_back(Http::Get(server.BaseUrl() + "/img/small.png"));
  ASSERT_TRUE(settled([] { return Http::BodiesInFlight().waiting == 2; }));
  for (int frame = 0; frame < 120 && !requests[2]->IsDone(); ++frame) h->Frame();
  for (int i : {0, 1}) {
    ASSERT_TRUE(requests[static_cast<size_t>(i)]->IsDone());
    EXPECT_EQ(requests[static_cast<size_t>(i)]->Error(), "the reply stopped: under 1024 bytes a second for 0.5 s");
  }
  ASSERT_TRUE(requests[2]->IsDone());
  EXPECT_TRUE(requests[2]->Succeeded()) << requests[2]->Error();
  EXPECT_EQ(requests[2]->Body(), std::string(100, 'y'));
  server.Release();
}
