#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Routine.h"

namespace engine {

// Ordered name/value pairs: form fields, headers.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpResult {
  // Empty on success; curl's reason, "HTTP <code>" for a reply that is not 2xx, or our own refusal.
  std::string error;
  long status = 0;  // 0 when no reply arrived
  std::string body;
  bool Ok() const { return error.empty(); }
};

struct HttpRequestSpec {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  HttpFields headers;
  std::string body;
  size_t maxBodyBytes = 0;  // 0: the setting
};

class HttpService;

// An HTTP request in flight. Completes on the main thread at the start of a frame; a routine can
// co_await it. Its callbacks never run once it is cancelled or its owner is destroyed.
class HttpRequest : public AsyncOperation {
 public:
  bool IsDone() const override { return done_; }
  const HttpResult& Result() const { return result_; }
  const std::string& Error() const { return result_.error; }
  long StatusCode() const { return result_.status; }
  const std::string& Body() const { return result_.body; }
  bool Succeeded() const { return done_ && result_.error.empty(); }
  const std::string& Url() const { return spec_.url; }
  bool Cancelled() const { return cancelled_; }

  // Runs on completion (at once when already complete).
  void OnComplete(std::function<void(const HttpRequest&)> fn);
  // Ends it now: done, error "cancelled", no callbacks.
  void Cancel();

 private:
  friend class HttpService;
  bool OwnerGone() const;
  HttpRequestSpec spec_;
  std::weak_ptr<const Object> owner_;
  uint64_t ownerId_ = 0;
  HttpResult result_;
  std::vector<std::function<void(const HttpRequest&)>> callbacks_;
  bool done_ = false;
  bool cancelled_ = false;
};

// Reply bodies of an engine's async requests while they arrive.
struct HttpBodies {
  size_t held = 0;     // bytes received by the requests in flight
  size_t peak = 0;     // the most held at once since the engine began
  size_t waiting = 0;  // requests paused until their reply fits
};

class Http {
 public:
  // Async requests; owner (a component or object) ends the request when it is destroyed.
  // Replies share the setting maxBytesInFlight: at its first bytes a reply takes room for its whole
  // body (the length it announces, or its limit when it announces none) and waits, paused, until
  // that fits beside the replies arriving before it, first come first served. A reply alone always
  // goes on, so the total stays within the setting, or within one reply's limit when that is larger.
  // A request's limits count the engine's unscaled time while it is under way, not while its reply
  // waits its turn: the whole limit (requestTimeoutSeconds), and, once its reply has begun, the
  // low-speed limit that ends a reply that stops coming (lowSpeedSeconds).
  static std::shared_ptr<HttpRequest> Get(std::string url, const Object* owner = nullptr, HttpFields headers = {});
  // A form POST: fields in the given order, names and values URL-encoded.
  static std::shared_ptr<HttpRequest> PostForm(std::string url, const HttpFields& fields, const Object* owner = nullptr,
                                               HttpFields headers = {});
  static std::shared_ptr<HttpRequest> Send(HttpRequestSpec spec, const Object* owner = nullptr);

  // Blocks the caller for at most the connect and blocking timeouts.
  static HttpResult SendBlocking(const HttpRequestSpec& spec);
  // The whole body of a 2xx reply, or "" on any failure.
  static std::string GetText(const std::string& url, const HttpFields& headers = {});

  // RFC 3986 percent-encoding: every byte but A-Z a-z 0-9 - . _ ~ as %XX.
  static std::string UrlEncode(std::string_view text);
  static std::string FormBody(const HttpFields& fields);
  // https anywhere; plain http only to loopback hosts (localhost, 127.0.0.0/8, [::1]).
  static bool IsAllowedAddress(std::string_view url, std::string* why = nullptr);
  // Header names are tokens; values may not hold CR, LF or NUL.
  static bool IsValidHeader(std::string_view name, std::string_view value);

  // Requests of this engine still in flight.
  static size_t PendingCount();
  static HttpBodies BodiesInFlight();
};

// Polls this engine's transfers; the net module calls it at the start of every frame.
void PollHttp();

}  // namespace engine
