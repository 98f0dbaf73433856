#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/DataFiles.h"
#include "src/publishing/DownloadCachesMgr.h"
#include "tests/src/publishing/ShellNet.h"

using namespace shellnet;
using fakestudio::Reply;

namespace {

class PictureCache : public ShellNetTest {
 protected:
  void SetUp() override {
    ShellNetTest::SetUp();
    ASSERT_TRUE(h->LoadSceneText("Play", R"({"objects": [{"name": "Stage"}]})"));
  }
  // One request through the cache; the callbacks it got.
  struct Got {
    int calls = 0;
    std::shared_ptr<engine::Texture> texture;
  };
  std::shared_ptr<Got> Load(const std::string& url) {
    auto got = std::make_shared<Got>();
    DownloadCachesMgr::Instance()->LoadImage(url, [got](std::shared_ptr<engine::Texture> t) {
      ++got->calls;
      got->texture = std::move(t);
    });
    return got;
  }
  static std::string Stored(const std::string& url) {
    return DownloadCachesMgr::ImagePathName() + DownloadCachesMgr::StrToMD5(url);
  }
};

}  // namespace

TEST(PictureCacheNames, DigestOfUtf32LittleEndian) {
  EXPECT_EQ(DownloadCachesMgr::StrToMD5("abc"), "7cda010d05f6989c2bf3f27fa71fe33e");
  EXPECT_NE(DownloadCachesMgr::StrToMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");  // MD5 of the UTF-8 bytes
  EXPECT_EQ(DownloadCachesMgr::GetFileName("abc"), DownloadCachesMgr::StrToMD5("abc"));
}

// A picture is downloaded once, stored under its digest and read from the file the second time.
TEST_F(PictureCache, SecondRequestReadsTheFile) {
  const std::string url = server.BaseUrl() + "/img/app1.png";
  auto first = Load(url);
  EXPECT_EQ(first->calls, 0);  // later, from the download
  ASSERT_TRUE(Until([&] { return first->calls == 1; }));
  ASSERT_TRUE(first->texture);
  EXPECT_EQ(first->texture->Width(), 4);
  EXPECT_TRUE(engine::DataFiles::Exists(Stored(url)));
  auto second = Load(url);
  EXPECT_EQ(second->calls, 1);  // at once
  ASSERT_TRUE(second->texture);
  EXPECT_EQ(second->texture->Height(), 2);
  h->Frames(5);
  EXPECT_EQ(server.Hits("/img/app1.png"), 1);
  EXPECT_EQ(first->calls, 1);
}

// Every failure calls back once with no texture and stores nothing; refused addresses are never asked for.
TEST_F(PictureCache, FailuresCallBackOnceWithNothingStored) {
  server.Script("GET", "/img/hang.png", Reply::Hang());
  const std::string base = server.BaseUrl();
  const std::vector<std::pair<const char*, std::string>> rows = {
      {"empty address", ""},
      {"not found", base + "/img/missing.png"},
      {"an error page", base + "/img/page.html"},
      {"a header bigger than allowed", base + "/img/huge.png"},
      {"a hanging server", base + "/img/hang.png"},
      {"a refused port", "http://127.0.0.1:9/img/a.png"},
      {"file address", "file:///etc/passwd"},
      {"plain http", "http://evil.example/a.png"},
      {"CR LF", base + "/img/a.png\r\nX-Injected: 1"},
  };
  for (auto& [name, url] : rows) {
    SCOPED_TRACE(name);
    server.ClearRecord();
    // Only the hanging server's request ends by a time limit; every other failure is the reply's own.
    engine::NetSettings::Get().requestTimeoutSeconds = std::string(name) == "a hanging server" ? 0.4 : testsupport::kPatientSeconds;
    auto got = Load(url);
    ASSERT_TRUE(Until([&] { return got->calls > 0; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(got->calls, 1);
    EXPECT_FALSE(got->texture);
    EXPECT_FALSE(engine::DataFiles::Exists(Stored(url)));
    if (std::string(name) == "CR LF" || std::string(name) == "plain http") {
      EXPECT_TRUE(server.Requests().empty());
    }
  }
}

// Making the manager empties the folder of everything but ".meta" files, subfolders included; a
// missing folder is made by the first request.
TEST_F(PictureCache, CreationEmptiesTheFolder) {
  const std::string dir = DownloadCachesMgr::ImagePathName();
  ASSERT_FALSE(engine::DataFiles::FolderExists(dir));
  auto got = Load(server.BaseUrl() + "/img/app2.png");
  EXPECT_TRUE(engine::DataFiles::FolderExists(dir));
  ASSERT_TRUE(Until([&] { return got->calls == 1; }));
  const std::string digest = DownloadCachesMgr::StrToMD5(server.BaseUrl() + "/img/app2.png");
  ASSERT_TRUE(engine::DataFiles::WriteAll(dir + "x.png", "x"));
  ASSERT_TRUE(engine::DataFiles::WriteAll(dir + "x.png.meta", "m"));
  ASSERT_TRUE(engine::DataFiles::WriteAll(dir + "sub/y.png", "y"));
  // A new scene: a new manager.
  ASSERT_TRUE(h->LoadSceneText("Play2", R"({"objects": [{"name": "Stage"}]})"));
  DownloadCachesMgr::Instance();
  EXPECT_FALSE(engine::DataFiles::Exists(dir + "x.png"));
  EXPECT_FALSE(engine::DataFiles::Exists(dir + digest));
  EXPECT_FALSE(engine::DataFiles::Exists(dir + "sub/y.png"));
  EXPECT_TRUE(engine::DataFiles::Exists(dir + "x.png.meta"));
}
