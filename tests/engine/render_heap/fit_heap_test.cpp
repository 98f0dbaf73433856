#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>

#include <csetjmp>

#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "tests/support/HeapBytes.h"

using namespace engine;

namespace {

constexpr int kSide = 2048;

void PngAppend(png_structp png, png_bytep data, size_t n) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

// The texture as an interlaced PNG, which the game's own encoder never writes.
std::vector<uint8_t> EncodeInterlaced(const Texture& t) {
  std::vector<uint8_t> out;
  std::vector<png_bytep> rows(static_cast<size_t>(t.Height()));
  for (int y = 0; y < t.Height(); ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(
        reinterpret_cast<const uint8_t*>(&t.Pixels()[static_cast<size_t>(t.Height() - 1 - y) * t.Width()]));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, PngAppend, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(t.Width()), static_cast<png_uint_32>(t.Height()), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Four colours in wide stripes, as a PNG, an interlaced PNG and a JPEG.
void BigPictures(std::vector<uint8_t>& png, std::vector<uint8_t>& interlaced, std::vector<uint8_t>& jpeg) {
  Texture big(kSide, kSide);
  const Color32 colours[4] = {{250, 40, 40, 255}, {40, 200, 60, 255}, {40, 60, 220, 255}, {240, 240, 240, 255}};
  for (size_t i = 0; i < big.Pixels().size(); ++i) big.MutablePixels()[i] = colours[(i / 256) % 4];
  std::string error;
  ASSERT_TRUE(EncodePng(big, png, error)) << error;
  interlaced = EncodeInterlaced(big);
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
