#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/Http.h"
#include "src/core/EngineUse.h"

// The studio's servers. Every request is sent without holding the frame: the caller awaits the
// request in a routine (co_await) and reads the reply text afterwards, so its later steps keep
// their order while frames go on.
class HttpPostAndGet {
 public:
  // GET url, with "?" and data appended when data is not empty.
  static std::shared_ptr<HttpRequest> HttpGet(const std::string& url, const std::string& data,
                                              const Object* owner = nullptr);
  // A form POST of data with the headers of headermessage.
  static std::shared_ptr<HttpRequest> HttpPost(const std::string& url, const std::string& data,
                                               const std::string& headermessage, const Object* owner = nullptr);
  // With a token: the header "token" and headermessage as the body; without: headermessage as the body.
  static std::shared_ptr<HttpRequest> HttpFormPost(const std::string& url, const std::string& data,
                                                   const std::string& headermessage, const std::string& token,
                                                   const Object* owner = nullptr);
  // Headers from name=value pairs joined by "&"; pieces without a name, or holding CR or LF, are skipped.
  static void AddMessage(const std::string& headermessage, HttpFields& headers);

  // The body of a 2xx reply; "" for every failure, a reply that is not 2xx included.
  static std::string ReplyText(const HttpRequest& request);
  // HttpPost's reading: an error reply's body with "H" in front of it.
  static std::string PostReplyText(const HttpRequest& request);

  // The ad API server's form POST: fields in order; logs the error text, the status code and the
  // reply text (each after label), then hands the reply text to done ("" when it failed).
  static Routine AdApiPost(std::string path, HttpFields fields, std::string label,
                           std::function<void(const std::string&)> done, const Object* owner);
  // The app-list server's GET of path (its query included); done gets the reply text or "".
  static Routine AppListGet(std::string path, std::function<void(const std::string&)> done, const Object* owner);
};
