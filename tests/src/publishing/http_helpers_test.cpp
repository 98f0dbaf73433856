/*
 * Checks the request helpers against the local server: what they put on the wire, read from the
 * server's record, and what text they make of the reply. Each request runs while frames are
 * pumped, so a test waits for it before reading either side. GET and POST treat a failed reply
 * differently: the first gives an empty text, the second the body behind an "H".
 */
#include <gtest/gtest.h>

#include "src/publishing/HttpPostAndGet.h"
#include "tests/src/publishing/ShellNet.h"

using namespace shellnet;
using fakestudio::Reply;

namespace {

class HttpHelpers : public ShellNetTest {
 protected:
  // Hands the same request back, so a call can be wrapped in it and its reply read afterwards.
  std::shared_ptr<engine::HttpRequest> Wait(std::shared_ptr<engine::HttpRequest> r) {
    EXPECT_TRUE(Until([&] { return r->IsDone(); }));
    return r;
  }
};

}  // namespace

// The query only when there is data; the reply text only for a 2xx reply.
TEST_F(HttpHelpers, GetAndItsReply) {
  ASSERT_TRUE(h->LoadSceneText("S", R"({"objects": []})"));
  const std::string url = server.BaseUrl() + "/port/api/protocal";
  auto plain = Wait(HttpPostAndGet::HttpGet(url, ""));
  auto withData = Wait(HttpPostAndGet::HttpGet(url, "p_type=1"));
  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(server.Requests()[0].Target(), "/port/api/protocal");
  EXPECT_EQ(server.Requests()[1].Target(), "/port/api/protocal?p_type=1");
  EXPECT_EQ(server.Requests()[1].contentType, "text/html;charset=UTF-8");
  EXPECT_EQ(HttpPostAndGet::ReplyText(*plain), "");  // a 404 is a failure
  EXPECT_NE(HttpPostAndGet::ReplyText(*withData).find("success"), std::string::npos);
}

// Headers from name=value pairs; an error reply's body with "H" in front.
TEST_F(HttpHelpers, PostHeadersAndErrorBody) {
  ASSERT_TRUE(h->LoadSceneText("S", R"({"objects": []})"));
  engine::HttpFields headers;
  // "=x" has no name, "c\r\nd=3" would carry a line break into the headers; both are skipped and
  // the good pairs kept.
  HttpPostAndGet::AddMessage("a=1&b=two&=x&c\r\nd=3", headers);
  EXPECT_EQ(headers, (engine::HttpFields{{"a", "1"}, {"b", "two"}}));
  headers.clear();
  HttpPostAndGet::AddMessage("", headers);
  EXPECT_TRUE(headers.empty());
  server.Script("POST", "/v1/api/x", Reply::Json("{\"error\":1}", 500));
  auto r = Wait(HttpPostAndGet::HttpPost(server.BaseUrl() + "/v1/api/x", "k=v", "X-One=1"));
  EXPECT_EQ(HttpPostAndGet::PostReplyText(*r), "H{\"error\":1}");
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].body, "k=v");
  // The form text is the third argument; the second never reaches the body.
  auto ok = Wait(HttpPostAndGet::HttpFormPost(server.BaseUrl() + "/v1/api/Protocol", "ignored", "country=US", "tok"));
  EXPECT_EQ(server.Requests()[1].body, "country=US");
  EXPECT_NE(HttpPostAndGet::PostReplyText(*ok).find("200"), std::string::npos);
}
