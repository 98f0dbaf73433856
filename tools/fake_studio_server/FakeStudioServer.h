#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fakestudio {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// One request as the server saw it.
struct Request {
  std::string method;
  std::string path;         // as sent, not decoded
  std::string query;        // raw, without "?"
  std::string contentType;
  std::string body;
  Pairs queryFields;        // decoded, in order
  Pairs form;               // decoded form fields of a urlencoded body, in order
  std::string Target() const { return query.empty() ? path : path + "?" + query; }
  // The first form field of that name, or "".
  std::string Field(const std::string& name) const;
};

struct Reply {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  bool hangs = false;  // see Hang()
  size_t sentBeforeHang = 0;  // see Stall()

  static Reply Json(std::string body, int status = 200);
  static Reply Text(std::string body, std::string contentType = "text/plain", int status = 200);
  static Reply Status(int status);
  // A server that hangs: no answer until Release(), Stop() or FakeStudioServer::kHangSeconds, then
  // answer (an empty success).
  static Reply Hang(Reply answer = Json(R"({"status":"success","data":{}})"));
  static Reply Bytes(std::string bytes, std::string contentType);
  // A reply that stops midway: its headers (the whole length announced) and its first bytes at once,
  // then it hangs as Hang() does, then the rest.
  static Reply Stall(Reply answer, size_t bytesFirst);
};

// The studio's app-list server (GET "/port/api/appList?type=...", "/port/api/protocal?p_type=1")
// and ad API server (form POSTs under "/v1/api/"), on 127.0.0.1, with pictures under "/img/".
// Paths match case-exactly; a GET matches its path with the query as sent. Each request is
// recorded; scripted replies win over the built-in ones; anything else is a 404.
class FakeStudioServer {
 public:
  // Long past any client's time limit a test sets against a hang, yet a client without one (a
  // fault) gets an answer instead of waiting forever.
  static constexpr double kHangSeconds = 120;

  FakeStudioServer();
  ~FakeStudioServer();
  FakeStudioServer(const FakeStudioServer&) = delete;
  FakeStudioServer& operator=(const FakeStudioServer&) = delete;

  // Listens on 127.0.0.1 at port (0: a free one) on a thread of its own.
  bool Start(int port = 0);
  void Stop();
  int Port() const { return port_; }
  std::string BaseUrl() const;

  // The reply to method and target (path, with the query for a GET) from now on.
  void Script(const std::string& method, const std::string& target, Reply reply);
  void ClearScripts();

  std::vector<Request> Requests() const;
  // Requests to a path (queries ignored).
  std::vector<Request> RequestsTo(const std::string& path) const;
  // Requests to a target (path with its query as sent).
  int Hits(const std::string& target) const;
  void ClearRecord();

  // Requests held by a hanging reply now. A client that gave up on one (its time limit, a cancel,
  // an engine gone) leaves it counted until released or answered.
  int Hanging() const;
  // Answers every hanging request now.
  void Release();

  // The built-in reply of a request, before scripts: public so the program and tests can show it.
  Reply BuiltIn(const Request& r) const;

 private:
  struct Impl;
  // The reply to r; a hanging one is counted under the release round it must wait for.
  Reply Handle(const Request& r, uint64_t& round);
  void WaitForRelease(uint64_t round);

  std::unique_ptr<Impl> impl_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, Reply> scripts_;
  std::vector<Request> record_;
  std::condition_variable wake_;
  int hanging_ = 0;
  uint64_t releases_ = 0;
  std::atomic<bool> stopping_{false};
};

// Reply bodies for scripts. status is JSON text: "\"success\"", "200", "\"200\"".
std::string AppListBody(const std::string& status, int apps, const std::string& imageBase);
std::string AdAppListBody(const std::string& status, int apps, const std::string& imageBase);
std::string AdvertBody(const std::string& status, const std::string& imageBase);
std::string ProtocolBody(const std::string& status, const std::string& content);
std::string PrivacyBody(const std::string& status, const std::string& content);

// Records a test gives the reply builders. Fields left empty are left out of the reply.
struct AdApp {  // an app of the ad API server's "/v1/api/appList"
  std::string bag, mode, name, image, url, code;
};
struct ListApp {  // an app of the app-list server's "/port/api/appList"
  std::string name, image, link, recommend;
};
struct Advert {  // the advert of "/v1/api/advert"
  std::string landscape, portrait, bag, iosId, advertId;
};
std::string AdAppListBody(const std::string& status, const std::vector<AdApp>& apps);
std::string AppListBody(const std::string& status, const std::vector<ListApp>& apps, int num = -1);
std::string AdvertBody(const std::string& status, const Advert& advert);

// Hostile bodies: arrays nested depth deep inside "data"; a reply of bytes bytes of "a".
std::string DeepBody(const std::string& status, int depth);
std::string HugeBody(size_t bytes);

// A PNG of w x h pixels: red at the top-left, then green, blue and white across, rows repeating.
std::string MakePng(int width, int height);
// A PNG whose header claims width x height, with almost no pixel data behind it.
std::string MakePngHeaderOnly(int width, int height);

// Splits a=1&b=2 (application/x-www-form-urlencoded) into decoded pairs, in order.
Pairs ParseForm(const std::string& text);

}  // namespace fakestudio
