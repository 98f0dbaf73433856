/*
 * Builds the requests to the studio's servers and turns their answers into text. HttpGet, HttpPost
 * and HttpFormPost return a request that the caller has to await before reading it; AdApiPost and
 * AppListGet are routines that wait themselves and pass the text to done. In both routines an
 * empty text stands for a failure as well as for an empty body.
 */
#include "src/publishing/HttpPostAndGet.h"

#include "engine/net/NetSettings.h"

std::shared_ptr<HttpRequest> HttpPostAndGet::HttpGet(const std::string& url, const std::string& data,
                                                     const Object* owner) {
  // data is joined on as it stands, so it must already be URL-encoded and url must not have a
  // query yet: "/list" with "id=3" becomes "/list?id=3".
  return Http::Get(data.empty() ? url : url + "?" + data, owner, {{"Content-Type", "text/html;charset=UTF-8"}});
}

std::shared_ptr<HttpRequest> HttpPostAndGet::HttpPost(const std::string& url, const std::string& data,
                                                      const std::string& headermessage, const Object* owner) {
  HttpRequestSpec spec;
  spec.method = "POST";
  spec.url = url;
  spec.body = data;
  spec.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  AddMessage(headermessage, spec.headers);
  return Http::Send(std::move(spec), owner);
}

std::shared_ptr<HttpRequest> HttpPostAndGet::HttpFormPost(const std::string& url, const std::string&,
                                                          const std::string& headermessage, const std::string& token,
                                                          const Object* owner) {
  HttpRequestSpec spec;
  spec.method = "POST";
  spec.url = url;
  spec.body = headermessage;
  spec.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  if (!token.empty()) spec.headers.emplace_back("token", token);
  return Http::Send(std::move(spec), owner);
}

void HttpPostAndGet::AddMessage(const std::string& headermessage, HttpFields& headers) {
  if (headermessage.empty()) return;
  for (const std::string& pair : Split(headermessage, "&")) {
    // Only the first "=" splits, so "a=b=c" gives the name "a" and the value "b=c". Without one,
    // substr takes the whole piece as the name and the value is empty.
    const size_t eq = pair.find('=');
    std::string name = pair.substr(0, eq);
    std::string value = eq == std::string::npos ? "" : pair.substr(eq + 1);
    if (!Http::IsValidHeader(name, value)) {
      Log::Warning("HttpPostAndGet: header skipped");
      continue;
    }
    headers.emplace_back(std::move(name), std::move(value));
  }
}

std::string HttpPostAndGet::ReplyText(const HttpRequest& request) {
  return request.Succeeded() ? request.Body() : std::string();
}

std::string HttpPostAndGet::PostReplyText(const HttpRequest& request) {
  if (request.Succeeded()) return request.Body();
  // A 404 with the body "gone" reads as "Hgone"; a status code of 0 gives an empty string.
  return request.StatusCode() != 0 ? "H" + request.Body() : std::string();
}

// label and done are taken by value because they are used after the co_await, when the caller's
// own may be gone.
Routine HttpPostAndGet::AdApiPost(std::string path, HttpFields fields, std::string label,
                                  std::function<void(const std::string&)> done, const Object* owner) {
  auto request = Http::PostForm(NetSettings::ServerUrl(StudioServer::AdApi, path), fields, owner);
  co_await request;
  Log::Info(label + "error:" + request->Error());
  Log::Info(label + "responseCode:" + std::to_string(request->StatusCode()));
  const std::string text = ReplyText(*request);
  Log::Info(label + "text:" + text);
  // Called after a failure too, so a caller waiting for done can always go on; an empty done is
  // allowed.
  if (done) done(text);
}

Routine HttpPostAndGet::AppListGet(std::string path, std::function<void(const std::string&)> done,
                                   const Object* owner) {
  auto request = HttpGet(NetSettings::ServerUrl(StudioServer::AppList, path), "", owner);
  co_await request;
  if (!request->Succeeded()) Log::Info("HttpGet failed: " + request->Error());
  if (done) done(ReplyText(*request));
}
