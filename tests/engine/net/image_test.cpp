#include <gtest/gtest.h>

#include <algorithm>

#include "NetTestSupport.h"
#include "engine/net/ImageDownload.h"
#include "engine/object/SceneObject.h"

using namespace engine;
using namespace nettest;
using fakestudio::Reply;

namespace {

using ImageTest = NetTest;

TEST_F(ImageTest, APngDownloadBecomesATexture) {
  auto req = ImageRequest::Start(server.BaseUrl() + "/img/app1.png");
  int calls = 0;
  req->OnComplete([&](const ImageRequest& r) {
    ++calls;
    EXPECT_TRUE(r.GetTexture());
  });
  FramesUntil([&] { return req->IsDone(); });
  ASSERT_TRUE(req->Succeeded()) << req->Error();
  EXPECT_EQ(calls, 1);
  auto tex = req->GetTexture();
  ASSERT_EQ(tex->Width(), 4);
  ASSERT_EQ(tex->Height(), 2);
  // The picture's top row, read bottom-up: red, green, blue, white.
  EXPECT_EQ(tex->GetPixel32(0, 1), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(tex->GetPixel32(1, 1), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(tex->GetPixel32(2, 0), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(tex->GetPixel32(3, 0), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(server.Hits("/img/app1.png"), 1);
}

TEST_F(ImageTest, DownloadsThatAreNoUsablePictureFail) {
  NetSettings::Get().maxImageBytes = 8000;
  server.Script("GET", "/img/big.png", Reply::Bytes(fakestudio::MakePng(64, 64), "image/png"));
  server.Script("GET", "/img/broken.jpg", Reply::Bytes(std::string("\xFF\xD8\xFF\xE0garbage", 11), "image/jpeg"));
  server.Script("GET", "/img/empty.png", Reply::Bytes("", "image/png"));
  struct Case {
    const char* path;
    const char* error;
  } cases[] = {
      {"/img/missing.png", "HTTP 404"},
      {"/img/page.html", "not a PNG or JPEG picture"},
      {"/img/huge.png", "too large"},
      {"/img/big.png", "over the limit of 8000 bytes"},
      {"/img/broken.jpg", ""},  // whatever the decoder says
      {"/img/empty.png", "not a PNG or JPEG picture"},
  };
  std::vector<std::shared_ptr<ImageRequest>> requests;
  for (auto& c : cases) requests.push_back(ImageRequest::Start(server.BaseUrl() + c.path));
  FramesUntil([&] {
    for (auto& r : requests)
      if (!r->IsDone()) return false;
    return true;
  });
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(cases[i].path);
    ASSERT_TRUE(requests[i]->IsDone());
    EXPECT_FALSE(requests[i]->Succeeded());
    EXPECT_EQ(requests[i]->GetTexture(), nullptr);
    EXPECT_NE(requests[i]->Error().find(cases[i].error), std::string::npos) << requests[i]->Error();
    EXPECT_EQ(server.Hits(cases[i].path), 1);
  }
  EXPECT_EQ(requests[0]->StatusCode(), 404);
  EXPECT_TRUE(h->Logs().Contains("Picture download failed: HTTP 404"));
}

// Six pictures arrive at once, each stalling after most of its bytes: they share the room for
// bodies in flight, so those that do not fit beside the first wait, paused, and come whole once
// the first are in; the bytes held never pass the setting, or one picture when the setting is less.
TEST_F(ImageTest, PicturesInFlightShareTheirRoomAndWaitTheirTurn) {
  const std::string png = fakestudio::MakePng(256, 240);  // stored uncompressed: 246 KB
  constexpr int kPictures = 6;  // fewer than the fake server's threads, so each sends at once
  struct Case {
    const char* what;
    size_t room;
    int taken;  // pictures received at once
  } cases[] = {
      {"room for two and a half pictures", png.size() * 5 / 2, 2},
      {"room for half a picture", png.size() / 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh engine for each, so the peak is this case's.
    h.reset();
    h = std::make_unique<Harness>();
    ASSERT_TRUE(h->LoadSceneText("S", R"({"objects": []})"));
    auto& s = NetSettings::Get();
    s.connectTimeoutSeconds = s.requestTimeoutSeconds = s.lowSpeedSeconds = testsupport::kPatientSeconds;
    s.maxImageBytes = png.size();
    s.maxBytesInFlight = c.room;
    const size_t bound = std::max(c.room, png.size());
    std::vector<std::shared_ptr<ImageRequest>> requests;
    for (int i = 0; i < kPictures; ++i) {
      const std::string path = "/img/stall" + std::to_string(i) + ".png";
      server.Script("GET", path, Reply::Stall(Reply::Bytes(png, "image/png"), png.size() * 4 / 5));
      requests.push_back(ImageRequest::Start(server.BaseUrl() + path));
    }
    // Held without a shared bound: every reply's first part.
    FramesUntil([&] {
      const HttpBodies b = Http::BodiesInFlight();
      return b.waiting == static_cast<size_t>(kPictures - c.taken) || b.held > bound;
    });
    EXPECT_EQ(Http::BodiesInFlight().waiting, static_cast<size_t>(kPictures - c.taken));
    EXPECT_LE(Http::BodiesInFlight().peak, bound);
    server.Release();
    FramesUntil([&] {
      return std::all_of(requests.begin(), requests.end(), [](auto& r) { return r->IsDone(); });
    });
    for (auto& r : requests) {
      ASSERT_TRUE(r->Succeeded()) << r->Url() << ": " << r->Error();
      EXPECT_EQ(r->GetTexture()->Width(), 256);
      EXPECT_EQ(r->GetTexture()->Height(), 240);
    }
    const HttpBodies after = Http::BodiesInFlight();
    EXPECT_LE(after.peak, bound);
    EXPECT_EQ(after.held, 0u);
    EXPECT_EQ(after.waiting, 0u);
    EXPECT_EQ(h->Logs().Count("Picture download failed"), 0) << h->Logs().Dump();
  }
}

TEST_F(ImageTest, ADownloadEndsWithItsOwner) {
  server.Script("GET", "/img/slow.png", Reply::Hang());
  SceneObject* owner = SceneObject::Create("Tile");
  auto req = ImageRequest::Start(server.BaseUrl() + "/img/slow.png", owner);
  int calls = 0;
  req->OnComplete([&](const ImageRequest&) { ++calls; });
  h->Frames(2);
  Destroy(owner);
  h->Frames(3);
  EXPECT_TRUE(req->IsDone());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Http::PendingCount(), 0u);
}

}  // namespace
