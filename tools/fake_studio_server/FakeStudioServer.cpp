/*
 * Runs an HTTP server on the loopback address that records requests and answers them from a table
 * of scripted replies, falling back to built-in ones. Start binds the port and runs the httplib
 * loop on its own thread; its handler turns a request into a Request, and Handle records it and
 * picks the reply. A reply marked as hanging keeps its handler in WaitForRelease until Release,
 * Stop or the time limit ends the wait. The test's thread and the handlers share the record, the
 * scripts and the hanging and release counts, all under mutex_. The free functions build the JSON
 * bodies for both kinds of reply.
 */
#include "tools/fake_studio_server/FakeStudioServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>

namespace fakestudio {

namespace {

// Undoes form encoding: "a%2Bb+c" becomes "a+b c". A '%' without two hex digits after it is kept
// as it stands, so "100%" and "%zz" pass through unchanged.
std::string Decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      // Both digits were checked above, so stoi cannot throw here. The result is one byte; a UTF-8
      // character arrives as several such escapes in a row.
      out.push_back(static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Lets the caller choose the JSON type of the status: 200 gives a number, "200" with its quotes
// gives a string. Text that does not parse, such as a bare success, is used as a string itself.
nlohmann::ordered_json StatusValue(const std::string& statusJson) {
  auto j = nlohmann::ordered_json::parse(statusJson, nullptr, false);
  return j.is_discarded() ? nlohmann::ordered_json(statusJson) : j;
}

}  // namespace

// The first field of that name wins when it is repeated. A missing field and an empty one both
// give "".
std::string Request::Field(const std::string& name) const {
  for (auto& [k, v] : form)
    if (k == name) return v;
  return "";
}

Reply Reply::Json(std::string body, int status) {
  Reply r;
  r.body = std::move(body);
  r.status = status;
  return r;
}
Reply Reply::Text(std::string body, std::string contentType, int status) {
  Reply r;
  r.body = std::move(body);
  r.contentType = std::move(contentType);
  r.status = status;
  return r;
}
Reply Reply::Status(int status) {
  Reply r;
  r.status = status;
  r.contentType = "text/plain";
  r.body = status >= 500 ? "Internal Server Error" : (status == 404 ? "Not Found" : "");
  return r;
}
// Leaves sentBeforeHang as it is; while that is 0 the handler waits before it sends anything, the
// status line included.
Reply Reply::Hang(Reply answer) {
  answer.hangs = true;
  return answer;
}
Reply Reply::Bytes(std::string bytes, std::string contentType) { return Text(std::move(bytes), std::move(contentType)); }
// The count is clamped to the body's length because the content provider in Start reads that many
// bytes straight from the body. With 0 this acts like Hang.
Reply Reply::Stall(Reply answer, size_t bytesFirst) {
  answer.hangs = true;
  answer.sentBeforeHang = std::min(bytesFirst, answer.body.size());
  return answer;
}

// Splits first and decodes after, so an encoded '&' or '=' stays inside its value. "a=1&b&c=x=y"
// gives (a, 1), (b, empty) and (c, x=y): only the first '=' divides a pair.
Pairs ParseForm(const std::string& text) {
  Pairs out;
  if (text.empty()) return out;
  size_t start = 0;
  // With <= a trailing '&' still yields one last empty pair. After the final piece start is size +
  // 1, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    std::string pair = text.substr(start, end - start);
    size_t eq = pair.find('=');
    if (eq == std::string::npos) out.emplace_back(Decode(pair), "");
    else out.emplace_back(Decode(pair.substr(0, eq)), Decode(pair.substr(eq + 1)));
    start = end + 1;
  }
  return out;
}

std::string AppListBody(const std::string& status, int apps, const std::string& imageBase) {
  nlohmann::ordered_json j;
  j["status"] = StatusValue(status);
  // Made an array up front, so that zero apps give [] and not null.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (int i = 1; i <= apps; ++i) {
    nlohmann::ordered_json a;
    a["app_name"] = "App " + std::to_string(i);
    a["app_image"] = imageBase + "/img/app" + std::to_string(i) + ".png";
    a["app_link"] = "https://store.example/details?id=com.studio.app" + std::to_string(i);
    // A string, not a number: with three apps the first and third carry "1" and the second "0".
    a["is_recommend"] = i % 2 ? "1" : "0";
    list.push_back(a);
  }
  j["data"]["num"] = apps;
  j["data"]["apps"] = list;
  return j.dump();
}

std::string AdAppListBody(const std::string& status, int apps, const std::string& imageBase) {
  nlohmann::ordered_json j;
  j["status"] = StatusValue(status);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (int i = 1; i <= apps; ++i) {
    nlohmann::ordered_json a;
    a["app_bag"] = "com.studio.app" + std::to_string(i);
    a["tag_name"] = i % 2 ? "2" : "1";
    a["app_name"] = "App " + std::to_string(i);
    a["app_image"] = imageBase + "/img/app" + std::to_string(i) + ".png";
    a["app_url"] = "https://store.example/details?id=com.studio.app" + std::to_string(i);
    // The second entry lacks the key altogether, so any list of two or more holds entries both
    // with and without a code.
    if (i != 2) a["app_code"] = "code" + std::to_string(i);
    list.push_back(a);
  }
  j["data"]["apps"] = list;
  return j.dump();
}

std::string AdvertBody(const std::string& status, const std::string& imageBase) {
  nlohmann::ordered_json j;
  j["status"] = StatusValue(status);
  j["data"]["landscape_image"] = imageBase + "/img/landscape.png";
  j["data"]["portrait_image"] = imageBase + "/img/portrait.png";
  j["data"]["advert_bag"] = "https://store.example/details?id=com.studio.advert";
  j["data"]["ios_id"] = "2";
  j["data"]["advert_id"] = "77";
  return j.dump();
}

std::string ProtocolBody(const std::string& status, const std::string& content) {
  nlohmann::ordered_json j;
  j["status"] = StatusValue(status);
  j["data"]["content"] = content;
  return j.dump();
}

std::string PrivacyBody(const std::string& status, const std::string& content) {
  nlohmann::ordered_json j;
  j["status"] = StatusValue(status);
  j["data"]["p_content"] = content;
  return j.dump();
}

namespace {
// An empty value leaves the key out, so the bodies built from structs can show a missing key but
// not an empty string.
void Put(nlohmann::ordered_json& j, const char* key, const std::string& value) {
  if (!value.empty()) j[key] = value;
}
}  // namespace

std::string AdAppListBody(const std::string& status, const std::vector<AdApp>& apps) {
  nlohmann::ordered_json j;
  j["status"] = StatusValue(status);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const AdApp& a : apps) {
    // Starts as an object so that an entry with all its fields empty is sent as {} and not null.
    nlohmann::ordered_json r = nlohmann::ordered_json::object();
    Put(r, "app_bag", a.bag);
    Put(r, "tag_name", a.mode);
    Put(r, "app_name", a.name);
    Put(r, "app_image", a.image);
    Put(r, "app_url", a.url);
    Put(r, "app_code", a.code);
    list.push_back(r);
  }
  j["data"]["apps"] = list;
  return j.dump();
}

std::string AppListBody(const std::string& status, const std::vector<ListApp>& apps, int num) {
  nlohmann::ordered_json j;
  j["status"] = StatusValue(status);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ListApp& a : apps) {
    nlohmann::ordered_json r = nlohmann::ordered_json::object();
    Put(r, "app_name", a.name);
    Put(r, "app_image", a.image);
    Put(r, "app_link", a.link);
    Put(r, "is_recommend", a.recommend);
    list.push_back(r);
  }
  // A negative num means the real count; any other is sent as given, even when it disagrees with
  // the list, such as 5 for two apps.
  j["data"]["num"] = num < 0 ? static_cast<int>(apps.size()) : num;
  j["data"]["apps"] = list;
  return j.dump();
}

std::string AdvertBody(const std::string& status, const Advert& advert) {
  nlohmann::ordered_json j;
  j["status"] = StatusValue(status);
  j["data"] = nlohmann::ordered_json::object();
  Put(j["data"], "landscape_image", advert.landscape);
  Put(j["data"], "portrait_image", advert.portrait);
  Put(j["data"], "advert_bag", advert.bag);
  Put(j["data"], "ios_id", advert.iosId);
  Put(j["data"], "advert_id", advert.advertId);
  return j.dump();
}

// The status is pasted in as raw JSON, without StatusValue, so a string needs its own quotes. A
// depth of 3 gives "data":[[[]]].
std::string DeepBody(const std::string& status, int depth) {
  return "{\"status\":" + status + ",\"data\":" + std::string(static_cast<size_t>(depth), '[') +
         std::string(static_cast<size_t>(depth), ']') + "}";
}

std::string HugeBody(size_t bytes) { return std::string(bytes, 'a'); }

struct FakeStudioServer::Impl {
  httplib::Server server;
};

FakeStudioServer::FakeStudioServer() : impl_(std::make_unique<Impl>()) {}

// Stop joins the thread, which uses this object; destroying a std::thread that is still joinable
// would end the process.
FakeStudioServer::~FakeStudioServer() { Stop(); }

// Port 0 lets the system choose a free one. Binding happens here and not on the thread, so a
// failure can be returned and BaseUrl is right once this returns true.
bool FakeStudioServer::Start(int port) {
  auto& svr = impl_->server;
  // One request a connection, so stopping never waits on an idle keep-alive.
  svr.set_keep_alive_max_count(1);
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    Request r;
    r.method = req.method;
    std::string target = req.target.empty() ? req.path : req.target;
    size_t q = target.find('?');
    r.path = target.substr(0, q);
    r.query = q == std::string::npos ? "" : target.substr(q + 1);
    r.contentType = req.get_header_value("Content-Type");
    r.body = req.body;
    r.queryFields = ParseForm(r.query);
    // Compared as a prefix, so a charset after the type is accepted. For other types form stays
    // empty and the text is found in body only.
    if (r.contentType.rfind("application/x-www-form-urlencoded", 0) == 0) r.form = ParseForm(r.body);
    uint64_t round = 0;
    Reply reply = Handle(r, round);
    res.status = reply.status;
    if (reply.hangs && reply.sentBeforeHang > 0) {
      // httplib calls the provider after this handler has returned, when reply is gone, so the
      // provider shares ownership of the bytes.
      auto body = std::make_shared<std::string>(std::move(reply.body));
      const size_t first = reply.sentBeforeHang;
      res.set_content_provider(body->size(), reply.contentType,
                               [this, body, first, round](size_t offset, size_t, httplib::DataSink& sink) {
                                 // Called again with a growing offset until the whole length is
                                 // written. With 10 bytes and first at 4, offset 0 sends 4 bytes,
                                 // then offset 4 waits and sends the other 6.
                                 if (offset < first) return sink.write(body->data() + offset, first - offset);
                                 WaitForRelease(round);
                                 return sink.write(body->data() + offset, body->size() - offset);
                               });
      return;
    }
    if (reply.hangs) WaitForRelease(round);
    res.set_content(reply.body, reply.contentType.c_str());
  };
  svr.Get(".*", handler);
  svr.Post(".*", handler);
  port_ = port == 0 ? svr.bind_to_any_port("127.0.0.1") : (svr.bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ <= 0) return false;
  // Cleared before the thread starts, or a request hanging in this run would be let go at once.
  stopping_ = false;
  thread_ = std::thread([this] { impl_->server.listen_after_bind(); });
  // The socket is already bound, so requests queue up even before the loop runs; wait briefly anyway.
  for (int i = 0; i < 200 && !impl_->server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return true;
}

// Does nothing when no thread runs, so a second call is harmless. Hanging handlers are woken
// before the join, which would otherwise wait for them up to the time limit.
void FakeStudioServer::Stop() {
  if (!thread_.joinable()) return;
  {
    // Under the lock, so a request about to hang cannot miss the wake-up.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    hanging_ = 0;
  }
  wake_.notify_all();
  impl_->server.stop();
  thread_.join();
}

std::string FakeStudioServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

// round is the value of releases_ when the request was recorded. If Release runs between that
// moment and this wait, the numbers already differ and the wait ends at once, so no release is
// lost.
void FakeStudioServer::WaitForRelease(uint64_t round) {
  std::unique_lock<std::mutex> lock(mutex_);
  // With a predicate, wait_for returns false only when the time runs out with the condition still
  // unmet, so only a timed-out request counts itself off below.
  const bool released = wake_.wait_for(lock, std::chrono::duration<double>(kHangSeconds),
                                       [&] { return stopping_.load() || releases_ != round; });
  // Released or stopped requests were counted off by whoever woke them.
  if (!released) --hanging_;
}

int FakeStudioServer::Hanging() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return hanging_;
}

void FakeStudioServer::Release() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counted off here rather than by the woken handlers, so the count is right as soon as this returns.
    hanging_ = 0;
    // A number and not a flag: it frees the requests hanging now, while later ones take the new
    // value as their round and hang again.
    ++releases_;
  }
  wake_.notify_all();
}

// A second script for the same method and target replaces the first. The reply is not used up: it
// answers each matching request until it is replaced or cleared.
void FakeStudioServer::Script(const std::string& method, const std::string& target, Reply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  scripts_[{method, target}] = std::move(reply);
}

void FakeStudioServer::ClearScripts() {
  std::lock_guard<std::mutex> lock(mutex_);
  scripts_.clear();
}

// Returns a copy, so the caller can go through it while handlers keep adding to the record.
std::vector<Request> FakeStudioServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return record_;
}

// Compares the path alone, so requests that differ only in their query all come back; Hits
// compares Target() instead.
std::vector<Request> FakeStudioServer::RequestsTo(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Request> out;
  for (auto& r : record_)
    if (r.path == path) out.push_back(r);
  return out;
}

int FakeStudioServer::Hits(const std::string& target) const {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (auto& r : record_)
    if (r.Target() == target) ++n;
  return n;
}

void FakeStudioServer::ClearRecord() {
  std::lock_guard<std::mutex> lock(mutex_);
  record_.clear();
}

// Recorded before any matching, so requests that end in a 404 are in the record too. round is set
// only for a scripted reply that hangs while the server is not stopping.
Reply FakeStudioServer::Handle(const Request& r, uint64_t& round) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    record_.push_back(r);
    // A POST matches on its path; a GET on its path with the query as sent.
    std::string key = r.method == "GET" ? r.Target() : r.path;
    auto it = scripts_.find({r.method, key});
    if (it != scripts_.end()) {
      // Seen and counted as hanging in one step: whoever reads both never sees one without the other.
      if (it->second.hangs && !stopping_) {
        ++hanging_;
        round = releases_;
      }
      // The copy is made while the lock is held, as Script may replace the stored reply from
      // another thread.
      return it->second;
    }
  }
  return BuiltIn(r);
}

// Queries are compared as whole text, so "source_id=3&type=1" does not match "type=1&source_id=3"
// and gets the 404 at the end.
Reply FakeStudioServer::BuiltIn(const Request& r) const {
  const std::string base = BaseUrl();
  if (r.method == "GET") {
    static const char* kListQueries[] = {"type=1", "type=1&source_id=3", "type=1&source_id=4",
                                         "type=2", "type=2&source_id=3", "type=2&source_id=4",
                                         "type=5", "type=5&source_id=3", "type=5&source_id=4"};
    if (r.path == "/port/api/appList")
      for (const char* q : kListQueries)
        if (r.query == q) return Reply::Json(AppListBody("\"success\"", 3, base));
    if (r.path == "/port/api/protocal" && r.query == "p_type=1")
      return Reply::Json(PrivacyBody("\"success\"", "<p>Privacy</p>"));
    if (r.path == "/img/page.html") return Reply::Text("<html><body>Not a picture</body></html>", "text/html");
    // Has to come before the general .png rule, which would match this path too.
    if (r.path == "/img/huge.png") return Reply::Bytes(MakePngHeaderOnly(20000, 20000), "image/png");
    // "/img/" and ".png" make 9 characters, so a longer path has at least one character of name
    // between them.
    if (r.path.rfind("/img/", 0) == 0 && r.path != "/img/missing.png" && r.path.size() > 9 &&
        r.path.compare(r.path.size() - 4, 4, ".png") == 0)
      return Reply::Bytes(MakePng(4, 2), "image/png");
  } else if (r.method == "POST") {
    if (r.path == "/v1/api/appList") return Reply::Json(AdAppListBody("200", 3, base));
    if (r.path == "/v1/api/advert") return Reply::Json(AdvertBody("\"200\"", base));
    if (r.path == "/v1/api/protocolTavelock" || r.path == "/v1/api/protocolBrisonel")
      return Reply::Json(ProtocolBody("200", "<p>Terms of " + r.path.substr(17) + "</p>"));
    // Case matters here: "/v1/api/Advert" gets an empty data object, while "/v1/api/advert" above
    // gets the advert itself.
    static const char* kReports[] = {"/v1/api/Advert",       "/v1/api/AdvertSuccess", "/v1/api/Click",
                                     "/v1/api/MoreClick",    "/v1/api/CommentClick",  "/v1/api/Protocol",
                                     "/v1/api/checkCode"};
    for (const char* p : kReports)
      if (r.path == p) return Reply::Json(R"({"status":200,"data":{}})");
  }
  // Reached by GET and POST paths without a match and by other methods; the body repeats the 404
  // of the HTTP status.
  return Reply::Json(R"({"status":404,"message":"no such path"})", 404);
}

}  // namespace fakestudio
