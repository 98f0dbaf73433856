#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "tests/support/HeapBytes.h"
#include "tests/support/InterlacedPng.h"

using namespace engine;

namespace {

constexpr int kSide = 2048;

// Four colours in wide stripes, as a PNG, an interlaced PNG and a JPEG.
void BigPictures(std::vector<uint8_t>& png, std::vector<uint8_t>& interlaced, std::vector<uint8_t>& jpeg) {
  Texture big(kSide, kSide);
  const Color32 colours[4] = {{250, 40, 40, 255}, {40, 200, 60, 255}, {40, 60, 220, 255}, {240, 240, 240, 255}};
  for (size_t i = 0; i < big.Pixels().size(); ++i) big.MutablePixels()[i] = colours[(i / 256) % 4];
  std::string error;
  ASSERT_TRUE(EncodePng(big, png, error)) << error;
  interlaced = testsupport::EncodeInterlacedPng(big);
  ASSERT_FALSE(interlaced.empty());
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
// row (a PNG), from its first passes (an interlaced PNG) or at an eighth of its size (a JPEG), so
// the heap never holds the whole picture.
TEST(FittedDecodeHeap, ABigPictureNeverLandsWholeOnTheHeap) {
  std::vector<uint8_t> png, interlaced, jpeg;
  BigPictures(png, interlaced, jpeg);
  const size_t whole = size_t{kSide} * kSide * 4;
  struct Case {
    const char* what;
    const std::vector<uint8_t>* bytes;
    ImageFit fit;
    size_t most;  // held at once, the picture and the decoder's buffers
  };
  const ImageFit tile{230, 230, false};
  for (const Case& c : {Case{"PNG", &png, tile, whole / 16}, Case{"PNG, its shape kept", &png, {230, 230, true}, whole / 16},
                        Case{"interlaced PNG", &interlaced, tile, whole / 16},
                        // Its passes up to a half, and the picture at that size.
                        Case{"interlaced PNG into half its size", &interlaced, {kSide / 2, kSide / 2, false}, whole * 3 / 4},
                        Case{"JPEG", &jpeg, tile, whole / 16}}) {
    SCOPED_TRACE(c.what);
    Texture out(1, 1);
    std::string error;
    ResetHeapPeak();
    const size_t before = HeapLiveBytes();
    ASSERT_TRUE(DecodeImage(c.bytes->data(), c.bytes->size(), out, error, {}, c.fit)) << error;
    EXPECT_EQ(out.Width(), c.fit.width);
    EXPECT_LT(HeapPeakBytes() - before, c.most);
  }
}
