#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Fixture(const std::string& f) { return std::string(PLAYBOX_TEST_FIXTURES) + "/render/" + f; }

}  // namespace

TEST(Texture, PixelsReadAndWriteWithReadsOutsideFollowingTheWrapMode) {
  auto t = Texture::Create(4, 2);
  t->SetPixel32(0, 0, {1, 2, 3, 4});
  t->SetPixel32(3, 1, {9, 9, 9, 9});
  t->SetPixel32(4, 0, {7, 7, 7, 7});  // outside: ignored
  EXPECT_EQ(t->GetPixel32(0, 0), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(t->GetPixel32(-3, -1), (Color32{1, 2, 3, 4}));  // clamp is the default
  EXPECT_EQ(t->GetPixel32(10, 5), (Color32{9, 9, 9, 9}));
  t->wrapMode = TextureWrap::Repeat;
  EXPECT_EQ(t->GetPixel32(4, 2), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(t->GetPixel32(-1, -1), (Color32{9, 9, 9, 9}));
  uint64_t before = t->Revision();
  std::vector<Color32> all(8, Color32{5, 5, 5, 5});
  EXPECT_FALSE(t->SetPixels(std::vector<Color32>(7)));
  EXPECT_TRUE(t->SetPixels(all));
  t->Apply();
  EXPECT_GT(t->Revision(), before);
  EXPECT_EQ(t->Pixels(), all);
}

TEST(Texture, PngRoundTripOfAPaintedTextureIsExact) {
  Texture t(37, 23);
  uint32_t seed = 12345;
  for (auto& p : t.MutablePixels()) {
    seed = seed * 1664525u + 1013904223u;
    p = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 8),
         static_cast<uint8_t>(seed)};
  }
  t.SetPixel32(0, 0, {200, 100, 50, 0});  // colour under zero alpha survives too
  std::vector<uint8_t> png = t.EncodeToPNG();
  ASSERT_FALSE(png.empty());
  EXPECT_EQ(DetectImageFormat(png.data(), png.size()), ImageFormat::Png);
  Texture back(1, 1);
  ASSERT_TRUE(back.LoadImage(png));
  EXPECT_EQ(back.Width(), 37);
  EXPECT_EQ(back.Height(), 23);
  EXPECT_EQ(back.Pixels(), t.Pixels());
  std::string file = std::filesystem::temp_directory_path().string() + "/playbox-roundtrip.png";
  std::string error;
  ASSERT_TRUE(SavePng(t, file, error)) << error;
  Texture fromFile(1, 1);
  ASSERT_TRUE(LoadImageFile(file, fromFile, error)) << error;
  EXPECT_EQ(fromFile.Pixels(), t.Pixels());
  std::filesystem::remove(file);
}

TEST(Texture, JpegDecodesWithTheBottomRowFirst) {
  auto bytes = ReadFile(Fixture("halves.jpg"));
  Texture t(1, 1);
  std::string error;
  ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), t, error)) << error;
  ASSERT_EQ(t.Width(), 16);
  ASSERT_EQ(t.Height(), 8);
  for (int y : {0, 7}) {
    Color32 left = t.GetPixel32(2, y), right = t.GetPixel32(13, y);
    EXPECT_GT(left.r, 180);
    EXPECT_LT(left.b, 80);
    EXPECT_GT(right.b, 160);
    EXPECT_EQ(left.a, 255);
  }
}

TEST(Texture, BrokenAndHostileImagesFailCleanlyAndLeaveTheTextureAlone) {
  auto png = Texture(20, 10).EncodeToPNG();
  auto jpg = ReadFile(Fixture("halves.jpg"));
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    ImageLimits limits;
  };
  ImageLimits narrow;
  narrow.maxWidth = 10;
  std::vector<Case> cases = {
      {"empty", {}, {}},
      {"not an image", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, {}},
      {"PNG signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8), {}},
      {"truncated PNG", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)), {}},
      {"truncated JPEG", std::vector<uint8_t>(jpg.begin(), jpg.begin() + static_cast<long>(jpg.size() * 2 / 3)), {}},
      {"JPEG header only", std::vector<uint8_t>(jpg.begin(), jpg.begin() + 20), {}},
      {"PNG of 100000 x 100000", ReadFile(Fixture("huge.png")), {}},
      {"PNG with damaged pixel data", ReadFile(Fixture("damaged.png")), {}},
      {"JPEG of 65000 x 65000", ReadFile(Fixture("huge.jpg")), {}},
      {"PNG wider than the limit", png, narrow},
      {"JPEG wider than the limit", jpg, narrow},
  };
  ImageLimits tiny;
  tiny.maxBytes = 16;
  cases.push_back({"more bytes than the limit", png, tiny});
  for (const Case& c : cases) {
    Texture t(3, 3);
    t.Fill({1, 2, 3, 4});
    std::string error;
    EXPECT_FALSE(DecodeImage(c.bytes.data(), c.bytes.size(), t, error, c.limits)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(t.Width(), 3) << c.what;
    EXPECT_EQ(t.GetPixel32(1, 1), (Color32{1, 2, 3, 4})) << c.what;
  }
  Texture t(1, 1);
  std::string error;
  EXPECT_FALSE(LoadImageFile(Fixture("no-such-file.png"), t, error));
  EXPECT_NE(error.find("no-such-file"), std::string::npos);
}
