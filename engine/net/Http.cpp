/*
 * Sends HTTP requests over libcurl, either blocking or as async transfers that are driven by
 * PollHttp. Http::Send hands a spec to the current engine's HttpService, which checks it,
 * configures a curl handle and adds it to a multi handle; each Poll performs the transfers,
 * collects the finished, ends those over their limits and runs callbacks last. WriteBody gathers a
 * reply and asks the shared BodyRoom for space, which pauses transfers that do not fit until
 * others leave. The blocking path shares the checks, configuration and result, but has no room and
 * uses curl's own total timeout.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Runtime.h"
#include "engine/net/NetSettings.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

// curl's global setup must come before its other calls; the flag runs it once per process, however
// many engines or threads arrive here.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// At least 1, since curl does not take a timeout of 0 as an immediate one: 0.0004 s gives 1 ms,
// 2.5 s gives 2500.
long Millis(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

bool IsLoopbackHost(std::string host) {
  host = ToLowerAscii(host);
  if (host == "localhost" || host == "[::1]" || host == "::1") return true;
  auto parts = Split(host, ".");
  if (parts.size() != 4 || parts[0] != "127") return false;
  for (auto& p : parts) {
    auto v = ParseInt(p);
    // The digit test turns away a sign or a blank, whatever ParseInt makes of it.
    if (p.empty() || !v || *v < 0 || *v > 255 || p.find_first_not_of("0123456789") != std::string::npos) return false;
  }
  return true;
}

bool IsTokenChar(unsigned char c) {
  return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

struct BodyRoom;

// One transfer's buffers; lives until its easy handle is cleaned up.
struct Transfer {
  // Keeps the request alive while its transfer runs, even if the caller lets go of it.
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  size_t limit = 0;
  bool tooLarge = false;
  // curl writes here through a stored pointer, so a Transfer must not move once configured.
  char errbuf[CURL_ERROR_SIZE] = {};
  // Shared with the engine's other async transfers; none for a blocking request.
  BodyRoom* room = nullptr;
  size_t taken = 0;  // room held for the body, from its first bytes on
  // True while it stands in the room's queue with curl paused.
  bool waiting = false;
  // An async transfer's limits, in the engine's unscaled time: when it started, how long it has
  // waited its turn (and since when it waits now, or -1), and where the window of its low-speed
  // limit began (-1 until its first bytes) with the bytes it had then.
  double started = 0, waited = 0, waitingSince = -1;
  double windowFrom = -1;
  size_t windowBytes = 0;

  ~Transfer() {
    // The handle goes first: it still points at the header list, which curl does not copy.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

// The length the reply announces, or -1.
curl_off_t Announced(Transfer& t) {
  curl_off_t length = -1;
  curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length;
}

// The room the bodies of an engine's async transfers share (see Http::Send).
struct BodyRoom {
  // cap bounds the room reserved and taken is what is reserved now; bodies counts the bytes really
  // received.
  size_t cap = 0;
  size_t taken = 0;
  HttpBodies bodies;
  std::deque<Transfer*> queue;  // first come first served
  double now = 0;               // the engine's unscaled time at this poll

  // Room for the whole body: the announced length, else the limit.
  static size_t Need(Transfer& t) {
    const curl_off_t announced = Announced(t);
    return announced >= 0 ? static_cast<size_t>(announced) : t.limit;
  }
  // With nothing taken any size fits, so a body larger than the cap runs alone instead of waiting
  // forever. With a cap of 100 and 60 taken, 40 fits and 41 waits.
  bool Fits(size_t need) const { return taken == 0 || taken + need <= cap; }
  void Take(Transfer& t) {
    const curl_off_t announced = Announced(t);
    // Never 0, because Admit reads a taken of 0 as not yet let in.
    t.taken = std::max<size_t>(Need(t), 1);
    taken += t.taken;
    // An announced body grows in place.
    if (announced > 0) t.body.reserve(static_cast<size_t>(announced));
  }
  // Whether t's next n bytes may come now; false pauses it in line.
  bool Admit(Transfer& t, size_t n) {
    if (t.taken) {
      if (t.body.size() + n > t.taken) {  // more than announced: the rest is taken as it comes
        taken += t.body.size() + n - t.taken;
        t.taken = t.body.size() + n;
      }
      return true;
    }
    if (t.waiting) return false;
    // A transfer also lines up behind those already waiting when it would fit, so small bodies
    // cannot keep a large one out.
    if (!queue.empty() || !Fits(Need(t))) {
      t.waiting = true;
      t.waitingSince = now;
      queue.push_back(&t);
      bodies.waiting = queue.size();
      return false;
    }
    Take(t);
    return true;
  }
  void Received(size_t n) {
    bodies.held += n;
    bodies.peak = std::max(bodies.peak, bodies.held);
  }
  // t leaves: its room and bytes are given back.
  void Leave(Transfer& t) {
    // Must run while the body is still in t, since its size is subtracted, and before t is
    // destroyed, since the queue may point at it.
    taken -= t.taken;
    t.taken = 0;
    bodies.held -= t.body.size();
    if (t.waiting) {
      queue.erase(std::find(queue.begin(), queue.end(), &t));
      t.waiting = false;
      bodies.waiting = queue.size();
    }
  }
  // The first in line go on while they fit.
  void LetIn() {
    while (!queue.empty() && Fits(Need(*queue.front()))) {
      Transfer& t = *queue.front();
      queue.pop_front();
      bodies.waiting = queue.size();
      t.waiting = false;
      // Its limits count on from here: the wait is not its reply's slowness.
      t.waited += now - t.waitingSince;
      t.waitingSince = -1;
      t.windowFrom = now;
      t.windowBytes = t.body.size();
      // Has to precede the resume: WriteBody may run inside that call, and Admit lets its bytes
      // through because taken is already set.
      Take(t);
      // May deliver the bytes held back at once, through WriteBody.
      curl_easy_pause(t.easy, CURLPAUSE_CONT);
    }
  }
};

// curl calls this with each piece of the body. Apart from the pause code, an answer other than n
// ends the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // A reply that announces more than the limit ends at its first bytes.
  if (t->body.size() + n > t->limit || (t->body.empty() && Announced(*t) > static_cast<curl_off_t>(t->limit))) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  // On a pause curl keeps the piece and delivers it again later, so nothing may be appended or
  // counted before this point.
  if (t->room && !t->room->Admit(*t, n)) return CURL_WRITEFUNC_PAUSE;
  t->body.append(data, n);
  if (t->room) {
    t->room->Received(n);
    if (t->windowFrom < 0) t->windowFrom = t->room->now;  // the reply has begun
  }
  return n;
}

// Our own refusals, before curl sees the request.
std::string CheckSpec(const HttpRequestSpec& spec) {
  std::string why;
  // Methods are compared exactly, so "get" is refused.
  if (spec.method != "GET" && spec.method != "POST") return "unsupported method " + spec.method;
  if (!Http::IsAllowedAddress(spec.url, &why)) return why;
  for (auto& [name, value] : spec.headers)
    if (!Http::IsValidHeader(name, value)) return "invalid header (a name that is no token, or CR, LF or NUL)";
  return "";
}

// Prepares the handle without running it; false means that none could be made. curl is given the
// address of t, so t must stay in place until its handle is cleaned up. A totalSeconds of 0 sets
// no total timeout in curl.
bool Configure(Transfer& t, const HttpRequestSpec& spec, double totalSeconds) {
  const NetSettings& s = NetSettings::Get();
  t.easy = curl_easy_init();
  if (!t.easy) return false;
  t.limit = spec.maxBodyBytes ? spec.maxBodyBytes : s.maxBodyBytes;
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, spec.url.c_str());
  // Keeps curl's timeouts from using signals, which do not suit a program with threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  // A redirect may not fall back to plain http.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(s.connectTimeoutSeconds));
  // Async requests keep their own limits (HttpService::Overdue).
  if (totalSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(totalSeconds));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errbuf);
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  if (spec.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The size goes before the copy: curl then copies that many bytes, so a body containing NUL is
    // sent whole.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, spec.body.c_str());
    // An empty Expect removes curl's own "Expect: 100-continue", which can hold back the body
    // while waiting for the server's go-ahead.
    t.headers = curl_slist_append(t.headers, "Expect:");
  }
  for (auto& [name, value] : spec.headers) t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
  if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
  return true;
}

// The size test comes first because that abort also arrives as a curl write error, whose message
// would say less. Status 204 passes and 304 is an error. The body is handed over even with an
// error, so a failed status still carries its reply.
HttpResult Finish(Transfer& t, CURLcode code) {
  HttpResult r;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
  if (t.tooLarge) {
    r.error = "reply over the limit of " + std::to_string(t.limit) + " bytes";
  } else if (code != CURLE_OK) {
    r.error = t.errbuf[0] ? std::string(t.errbuf) : std::string(curl_easy_strerror(code));
  } else if (r.status < 200 || r.status > 299) {
    r.error = "HTTP " + std::to_string(r.status);
  }
  r.body = std::move(t.body);
  return r;
}

}  // namespace

// This engine's transfers in flight.
class HttpService {
 public:
  HttpService() {
    GlobalInit();
    multi_ = curl_multi_init();
  }
  // Callers may hold requests longer than the service lives, so those in flight are marked done
  // and cancelled; their callbacks do not run.
  ~HttpService() {
    for (auto& t : transfers_) {
      room_.Leave(*t);
      curl_multi_remove_handle(multi_, t->easy);
      t->request->cancelled_ = true;
      t->request->done_ = true;
      t->request->result_.error = "cancelled";
    }
    // The easy handles are cleaned up before the multi handle, the order curl asks for.
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
  }

  // Does not answer null: a refused or failed start gives a request with its error set but not yet
  // done. It waits in refused_ for the next Poll, so callbacks added after this returns are still
  // called from there.
  std::shared_ptr<HttpRequest> Start(HttpRequestSpec spec, const Object* owner) {
    auto req = std::shared_ptr<HttpRequest>(new HttpRequest());
    req->spec_ = std::move(spec);
    if (owner) {
      // Held weakly, so a request does not keep its owner alive.
      req->owner_ = owner->weak_from_this();
      req->ownerId_ = owner->InstanceId();
    }
    std::string refusal = CheckSpec(req->spec_);
    if (!refusal.empty()) {
      Log::Warning("HTTP request refused: " + refusal + " (" + req->spec_.url + ")");
      req->result_.error = refusal;
      refused_.push_back(req);
      return req;
    }
    auto t = std::make_unique<Transfer>();
    t->request = req;
    t->room = &room_;
    t->started = UnscaledNow();
    room_.cap = NetSettings::Get().maxBytesInFlight;
    if (!multi_ || !Configure(*t, req->spec_, 0) ||
        curl_multi_add_handle(multi_, t->easy) != CURLM_OK) {
      req->result_.error = "cannot start the request";
      refused_.push_back(req);
      return req;
    }
    transfers_.push_back(std::move(t));
    return req;
  }

  // The order matters. Cancelled transfers go before the perform and receive nothing more;
  // finished ones are collected before the limits are tested, so a complete reply is not ended as
  // overdue; room is handed on after those leaving have given theirs back.
  void Poll() {
    std::vector<std::shared_ptr<HttpRequest>> completed;
    for (auto& r : refused_) {
      r->done_ = true;
      completed.push_back(r);
    }
    refused_.clear();
    // Cancelled requests and those whose owner went leave quietly.
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      Transfer& t = **it;
      if (t.request->cancelled_ || t.request->OwnerGone()) {
        room_.Leave(t);
        curl_multi_remove_handle(multi_, t.easy);
        t.request->Cancel();
        it = transfers_.erase(it);
      } else {
        ++it;
      }
    }
    // One time for the whole poll: WriteBody, Overdue and LetIn all measure from it.
    room_.now = UnscaledNow();
    if (!transfers_.empty()) {
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Copied out because msg is no longer valid once the handle is removed.
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& t) { return t->easy == easy; });
        if (it == transfers_.end()) continue;
        Transfer& t = **it;
        // Before Finish, which moves away the body whose size Leave subtracts.
        room_.Leave(t);
        t.request->result_ = Finish(t, code);
        t.request->done_ = true;
        curl_multi_remove_handle(multi_, easy);
        completed.push_back(t.request);
        // Destroys the Transfer and cleans up its handle, so the handle had to leave the multi
        // handle first; completed keeps the request.
        transfers_.erase(it);
      }
    }
    // Over their limits: ended as curl ends a transfer that fails.
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      Transfer& t = **it;
      // More than a test: when a window brought enough bytes, Overdue starts the next one.
      const std::string why = Overdue(t);
      if (why.empty()) {
        ++it;
        continue;
      }
      room_.Leave(t);
      curl_multi_remove_handle(multi_, t.easy);
      // Unlike in Finish, the partial body is dropped.
      t.request->result_ = {};
      t.request->result_.error = why;
      t.request->done_ = true;
      completed.push_back(t.request);
      it = transfers_.erase(it);
    }
    // Room given back goes to those waiting; they receive in the next frame's perform.
    room_.LetIn();
    // Callbacks last: they may start new requests.
    for (auto& r : completed) {
      auto callbacks = std::move(r->callbacks_);
      r->callbacks_.clear();
      for (auto& fn : callbacks) {
        // Tested before each callback, since an earlier one may have destroyed the owner, and a
        // refused request may have been cancelled before this poll.
        if (r->cancelled_ || r->OwnerGone()) break;
        fn(*r);
      }
    }
  }

  // Refused requests count until the next Poll reports them.
  size_t Pending() const { return transfers_.size() + refused_.size(); }
  const HttpBodies& Bodies() const { return room_.bodies; }

 private:
  static double UnscaledNow() {
    auto* clock = Runtime::Current().FindService<Clock::State>();
    return clock ? clock->unscaledTime : 0;
  }
  // Why t ends now, or "": its whole limit passed while it was under way, or its reply, begun and
  // not waiting its turn, stopped bringing bytes.
  std::string Overdue(Transfer& t) const {
    const NetSettings& s = NetSettings::Get();
    const double now = room_.now;
    // Time in line is left out: started at 10, now 50 and waited 15 makes 25 seconds under way.
    const double waited = t.waited + (t.waitingSince >= 0 ? now - t.waitingSince : 0);
    if (now - t.started - waited > s.requestTimeoutSeconds)
      return "no whole reply within " + FormatSeconds(s.requestTimeoutSeconds);
    if (t.waitingSince >= 0 || t.windowFrom < 0 || s.lowSpeedSeconds <= 0 || now - t.windowFrom < s.lowSpeedSeconds)
      return "";
    // Measured over the time really passed: at 100 bytes a second, a window that has run 12 s
    // needs 1200 new bytes.
    if (static_cast<double>(t.body.size() - t.windowBytes) < s.lowSpeedBytesPerSecond * (now - t.windowFrom))
      return "the reply stopped: under " + std::to_string(static_cast<long long>(s.lowSpeedBytesPerSecond)) +
             " bytes a second for " + FormatSeconds(s.lowSpeedSeconds);
    t.windowFrom = now;
    t.windowBytes = t.body.size();
    return "";
  }
  static std::string FormatSeconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
  }

  BodyRoom room_;
  CURLM* multi_ = nullptr;
  // Held by pointer because curl and the room's queue keep the addresses of Transfers, which must
  // not change as the vector grows.
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::shared_ptr<HttpRequest>> refused_;
};

// The id tells a request that never had an owner, which is never gone, from one whose owner
// expired; the weak pointer locks to null in both cases.
bool HttpRequest::OwnerGone() const {
  if (ownerId_ == 0) return false;
  auto o = owner_.lock();
  return !o || o->IsDestroyed();
}

// On a finished request fn runs at once, inside this call; otherwise it waits for Poll. A
// cancelled request drops it unrun.
void HttpRequest::OnComplete(std::function<void(const HttpRequest&)> fn) {
  if (cancelled_ || !fn) return;
  if (done_) {
    fn(*this);
    return;
  }
  callbacks_.push_back(std::move(fn));
}

// A finished request keeps its result. Otherwise this marks only the request; the next Poll takes
// the transfer out of curl and gives back its room.
void HttpRequest::Cancel() {
  if (done_ && !cancelled_) return;
  cancelled_ = true;
  done_ = true;
  callbacks_.clear();
  result_ = {};
  result_.error = "cancelled";
}

std::shared_ptr<HttpRequest> Http::Get(std::string url, const Object* owner, HttpFields headers) {
  HttpRequestSpec spec;
  spec.url = std::move(url);
  spec.headers = std::move(headers);
  return Send(std::move(spec), owner);
}

std::shared_ptr<HttpRequest> Http::PostForm(std::string url, const HttpFields& fields, const Object* owner,
                                            HttpFields headers) {
  HttpRequestSpec spec;
  spec.method = "POST";
  spec.url = std::move(url);
  spec.body = FormBody(fields);
  // A Content-Type from the caller wins, in whatever case it is written.
  bool hasType = std::any_of(headers.begin(), headers.end(),
                             [](auto& h) { return ToLowerAscii(h.first) == "content-type"; });
  if (!hasType) headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  spec.headers = std::move(headers);
  return Send(std::move(spec), owner);
}

std::shared_ptr<HttpRequest> Http::Send(HttpRequestSpec spec, const Object* owner) {
  return Runtime::Current().Service<HttpService>().Start(std::move(spec), owner);
}

// Holds the calling thread until the transfer ends. With no room set it is never paused, does not
// count in BodiesInFlight and is not subject to Overdue.
HttpResult Http::SendBlocking(const HttpRequestSpec& spec) {
  GlobalInit();
  HttpResult r;
  r.error = CheckSpec(spec);
  if (!r.error.empty()) {
    Log::Warning("HTTP request refused: " + r.error + " (" + spec.url + ")");
    return r;
  }
  Transfer t;
  if (!Configure(t, spec, NetSettings::Get().blockingTimeoutSeconds)) {
    r.error = "cannot start the request";
    return r;
  }
  CURLcode code = curl_easy_perform(t.easy);
  return Finish(t, code);
}

std::string Http::GetText(const std::string& url, const HttpFields& headers) {
  HttpRequestSpec spec;
  spec.url = url;
  spec.headers = headers;
  HttpResult r = SendBlocking(spec);
  // A failure and an empty reply both read as an empty string; SendBlocking tells them apart.
  return r.Ok() ? r.body : std::string();
}

// Works byte by byte: a space gives %20, and the UTF-8 bytes C3 A9 give %C3%A9.
std::string Http::UrlEncode(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // A negative char would be out of range for isalnum and give a wrong index into kHex.
    auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string Http::FormBody(const HttpFields& fields) {
  std::string out;
  for (auto& [name, value] : fields) {
    // Even a field with empty name and value adds "=", so an empty out really means the first
    // field. The fields (a, "1 2") and (b, "&") give a=1%202&b=%26.
    if (!out.empty()) out.push_back('&');
    out += UrlEncode(name) + "=" + UrlEncode(value);
  }
  return out;
}

// Reads the address with curl's own parser, the library that will later send to it. https passes
// for any host, plain http only for loopback. why may be null and is written only on a refusal.
bool Http::IsAllowedAddress(std::string_view url, std::string* why) {
  auto refuse = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  GlobalInit();
  CURLU* u = curl_url();
  if (!u) return refuse("cannot read the address");
  // curl needs a terminated string, which a view does not promise.
  std::string text(url);
  char* scheme = nullptr;
  char* host = nullptr;
  bool parsed = curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK &&
                curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK;
  if (parsed) curl_url_get(u, CURLUPART_HOST, &host, 0);
  std::string s = scheme ? ToLowerAscii(scheme) : "";
  std::string h = host ? host : "";
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(u);
  if (!parsed) return refuse("not an address");
  if (s != "http" && s != "https") return refuse("unsupported scheme " + s);
  if (h.empty()) return refuse("no host in the address");
  if (s == "https" || IsLoopbackHost(h)) return true;
  return refuse("plain http is only allowed to loopback addresses");
}

bool Http::IsValidHeader(std::string_view name, std::string_view value) {
  if (name.empty()) return false;
  for (char c : name)
    if (!IsTokenChar(static_cast<unsigned char>(c))) return false;
  // The length is given because the NUL would otherwise end the set early. A line break in a value
  // would start another header line.
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// An engine that has no HttpService answers 0.
size_t Http::PendingCount() {
  auto* s = Runtime::Current().FindService<HttpService>();
  return s ? s->Pending() : 0;
}

HttpBodies Http::BodiesInFlight() {
  auto* s = Runtime::Current().FindService<HttpService>();
  return s ? s->Bodies() : HttpBodies{};
}

// Async transfers depend on this being called again and again: one call moves them only as far as
// curl can go without waiting.
void PollHttp() {
  if (auto* s = Runtime::Current().FindService<HttpService>()) s->Poll();
}

}  // namespace engine
