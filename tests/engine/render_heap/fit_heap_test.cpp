#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "tests/support/HeapBytes.h"

using namespace engine;

namespace {

constexpr int kSide = 2048;

// Four colours in wide stripes, as a PNG and as a JPEG.
void BigPictures(std::vector<uint8_t>& png, std::vector<uint8_t>& jpeg) {
  Texture big(kSide, kSide);
  const Color32 colours[4] = {{250, 40, 40, 255}, {40, 200, 60, 255}, {40, 60, 220, 255}, {240, 240, 240, 255}};
  for (size_t i = 0; i < big.Pixels().size(); ++i) big.MutablePixels()[i] = colours[(i / 256) % 4];
  std::string error;
  ASSERT_TRUE(EncodePng(big, png, error)) << error;
  tjhandle tj = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  ASSERT_EQ(tjCompress2(tj, reinterpret_cast<const unsigned char*>(big.Pixels().data()), kSide, kSide * 4, kSide,
                        TJPF_RGBA, &out, &size, TJSAMP_420, 80, 0), 0);
  jpeg.assign(out, out + size);
  tjFree(out);
  tjDestroy(tj);
}

}  // namespace

// A picture as big as a server may send, decoded into a tile's box: the decoder reads it row by
// row (a PNG) or at an eighth of its size (a JPEG), so the heap never holds the whole picture.
TEST(FittedDecodeHeap, ABigPictureNeverLandsWholeOnTheHeap) {
  std::vector<uint8_t> png, jpeg;
  BigPictures(png, jpeg);
  const size_t whole = size_t{kSide} * kSide * 4;
  struct Case {
    const char* what;
    const std::vector<uint8_t>* bytes;
    ImageFit fit;
  };
  for (const Case& c : {Case{"PNG", &png, {230, 230, false}}, Case{"PNG, its shape kept", &png, {230, 230, true}},
                        Case{"JPEG", &jpeg, {230, 230, false}}}) {
    SCOPED_TRACE(c.what);
    Texture out(1, 1);
    std::string error;
    ResetHeapPeak();
    const size_t before = HeapLiveBytes();
    ASSERT_TRUE(DecodeImage(c.bytes->data(), c.bytes->size(), out, error, {}, c.fit)) << error;
    EXPECT_EQ(out.Width(), 230);
    EXPECT_LT(HeapPeakBytes() - before, whole / 16);
  }
}
