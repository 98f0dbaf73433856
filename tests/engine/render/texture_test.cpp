/*
 * Exercises texture pixel access, the PNG and JPEG decoders, and the reduction of a picture into a
 * box. The helpers encode test pictures in memory from a function that gives the colour at each
 * pixel, counted from the top, while Texture counts its rows from the bottom. The tests decode
 * those bytes, or fixture files, and compare sizes and sampled pixels, with a tolerance where
 * compression or averaging rounds. Failing input is checked as well: it has to report an error and
 * leave the target texture as it was.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>

#include <csetjmp>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// A file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Fixture(const std::string& f) { return std::string(PLAYBOX_TEST_FIXTURES) + "/render/" + f; }

using PixelAt = std::function<Color32(int x, int top)>;  // top: the row counted from the top

// libpng hands over the encoded stream piece by piece; the io pointer is the vector that
// EncodeRows registered.
void PngAppend(png_structp png, png_bytep data, size_t n) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

// libpng reports an error by longjmp back to the setjmp here, which then frees the structs and
// returns false. The function keeps only plain pointers as locals, because jumping over C++
// objects with destructors is undefined; the vectors live in the caller.
bool EncodeRows(int w, int h, int colourType, bool interlaced, png_bytep* rows, std::vector<uint8_t>* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  // No flush callback is given, since a vector has nothing to flush.
  png_set_write_fn(png, out, PngAppend, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, colourType,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The row pointers must stay valid until png_write_png returns. For Adam7 it goes over the same
  // full rows once per pass, so callers prepare interlaced and plain pictures alike.
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// A PNG in any 8-bit colour type, interlaced or not, for the layouts the texture's own encoder never writes.
std::vector<uint8_t> WritePng(int w, int h, int colourType, bool interlaced, const PixelAt& at) {
  const int channels = colourType == PNG_COLOR_TYPE_GRAY ? 1 : colourType == PNG_COLOR_TYPE_RGB ? 3 : 4;
  std::vector<uint8_t> rows(static_cast<size_t>(w) * h * channels);
  std::vector<png_bytep> pointers(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    // Both vectors have their final size already, so these pointers into the pixel buffer stay
    // good.
    pointers[static_cast<size_t>(y)] = &rows[static_cast<size_t>(y) * w * channels];
    for (int x = 0; x < w; ++x) {
      const Color32 c = at(x, y);
      const uint8_t all[4] = {c.r, c.g, c.b, c.a};
      // Only the first channels are kept: grey takes the red value alone, and RGB drops alpha.
      std::copy(all, all + channels, pointers[static_cast<size_t>(y)] + x * channels);
    }
  }
  std::vector<uint8_t> out;
  // Part of a stream may have been written before a failure; clearing it lets callers recognise
  // failure by an empty result.
  if (!EncodeRows(w, h, colourType, interlaced, pointers.data(), &out)) out.clear();
  return out;
}

// Quality 95 without chroma subsampling (4:4:4) keeps colours close to the source and colour edges
// sharp, so the decoded corners can be compared with a small tolerance. A failed compression
// returns an empty vector.
std::vector<uint8_t> WriteJpeg(int w, int h, const PixelAt& at) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color32 c = at(x, y);
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
  tjhandle tj = tjInitCompress();
  // Starting from a null buffer and size 0 lets TurboJPEG allocate the output itself, so it has to
  // be released with tjFree.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  std::vector<uint8_t> out;
  if (tjCompress2(tj, rgba.data(), w, w * 4, h, TJPF_RGBA, &jpeg, &size, TJSAMP_444, 95, 0) == 0)
    out.assign(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(tj);
  return out;
}

// Red at the top left, green at the top right, blue below: each corner says where it went.
Color32 Corners(int x, int top, int w, int h) {
  if (top >= h / 2) return {0, 0, 255, 255};
  return x < w / 2 ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255};
}

// The channels are promoted to int before subtracting, so a difference cannot wrap; a difference
// of exactly the tolerance still passes.
bool Near(Color32 a, Color32 b, int by = 3) {
  return std::abs(a.r - b.r) <= by && std::abs(a.g - b.g) <= by && std::abs(a.b - b.b) <= by && std::abs(a.a - b.a) <= by;
}

}  // namespace

TEST(Texture, PixelsReadAndWriteWithReadsOutsideFollowingTheWrapMode) {
  auto t = Texture::Create(4, 2);
  t->SetPixel32(0, 0, {1, 2, 3, 4});
  t->SetPixel32(3, 1, {9, 9, 9, 9});
  t->SetPixel32(4, 0, {7, 7, 7, 7});  // outside: ignored
  EXPECT_EQ(t->GetPixel32(0, 0), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(t->GetPixel32(-3, -1), (Color32{1, 2, 3, 4}));  // clamp is the default
  // Each coordinate clamps by itself: 10 becomes 3 and 5 becomes 1, the last pixel.
  EXPECT_EQ(t->GetPixel32(10, 5), (Color32{9, 9, 9, 9}));
  t->wrapMode = TextureWrap::Repeat;
  EXPECT_EQ(t->GetPixel32(4, 2), (Color32{1, 2, 3, 4}));
  // Under Repeat -1 wraps to the far edge, here (3, 1). A plain C++ remainder would stay negative.
  EXPECT_EQ(t->GetPixel32(-1, -1), (Color32{9, 9, 9, 9}));
  uint64_t before = t->Revision();
  std::vector<Color32> all(8, Color32{5, 5, 5, 5});
  // A 4 x 2 texture takes exactly 8 pixels, so 7 are refused.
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
    // A fixed seed and unsigned wraparound give the same noise on every run, and the four bytes of
    // each value fill the four channels, alpha included.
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
    // Columns 2 and 13 lie well away from the colour change in the middle, and the bounds are
    // loose because JPEG is lossy. Alpha has to come out as 255, since the format carries none.
    Color32 left = t.GetPixel32(2, y), right = t.GetPixel32(13, y);
    EXPECT_GT(left.r, 180);
    EXPECT_LT(left.b, 80);
    EXPECT_GT(right.b, 160);
    EXPECT_EQ(left.a, 255);
  }
}

// A picture decoded into a box comes out no larger than the box, the right way up, whatever its
// format, colour type and interlacing.
TEST(Texture, FittedDecodesComeOutNoLargerThanTheirBox) {
  const int w = 400, h = 200;
  auto corners = [&](int x, int top) { return Corners(x, top, w, h); };
  const ImageFit box{100, 100, false}, shape{100, 100, true};
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    ImageFit fit;
    int width, height;
  };
  // Without the shape kept, each side is cut to the box on its own: 400 x 200 in a 500 x 100 box
  // gives 400 x 100. With it, one scale serves both sides: a 100 x 100 box needs a quarter, giving
  // 100 x 50. A picture is not enlarged to fill its box.
  const std::vector<Case> cases = {
      {"RGBA, each side to the box", WritePng(w, h, PNG_COLOR_TYPE_RGB_ALPHA, false, corners), box, 100, 100},
      {"RGBA, its shape kept", WritePng(w, h, PNG_COLOR_TYPE_RGB_ALPHA, false, corners), shape, 100, 50},
      {"RGB", WritePng(w, h, PNG_COLOR_TYPE_RGB, false, corners), box, 100, 100},
      {"interlaced", WritePng(w, h, PNG_COLOR_TYPE_RGB_ALPHA, true, corners), box, 100, 100},
      {"interlaced, its shape kept", WritePng(w, h, PNG_COLOR_TYPE_RGB, true, corners), shape, 100, 50},
      {"JPEG, each side to the box", WriteJpeg(w, h, corners), {90, 90, false}, 90, 90},
      {"JPEG, its shape kept", WriteJpeg(w, h, corners), {30, 30, true}, 30, 15},
      {"JPEG by an exact eighth", WriteJpeg(w, h, corners), {50, 25, false}, 50, 25},
      {"already inside the box", WritePng(w, h, PNG_COLOR_TYPE_RGB_ALPHA, false, corners), {500, 300, true}, 400, 200},
      {"one side over the box", WritePng(w, h, PNG_COLOR_TYPE_RGB_ALPHA, false, corners), {500, 100, false}, 400, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.bytes.empty());
    Texture t(1, 1);
    std::string error;
    ASSERT_TRUE(DecodeImage(c.bytes.data(), c.bytes.size(), t, error, {}, c.fit)) << error;
    EXPECT_EQ(t.Width(), c.width);
    EXPECT_EQ(t.Height(), c.height);
    EXPECT_EQ(t.Pixels().size(), static_cast<size_t>(c.width) * c.height);
    // Sample points an eighth in from the edges, clear of the colour borders. At 100 x 50 they are
    // x 12 and 87, y 43 and 6; row 0 is the bottom, so the larger y is the top of the picture.
    const int x1 = c.width / 8, x2 = c.width * 7 / 8, top = c.height * 7 / 8, bottom = c.height / 8;
    EXPECT_TRUE(Near(t.GetPixel32(x1, top), {255, 0, 0, 255}, 12));
    EXPECT_TRUE(Near(t.GetPixel32(x2, top), {0, 255, 0, 255}, 12));
    EXPECT_TRUE(Near(t.GetPixel32(x1, bottom), {0, 0, 255, 255}, 12));
  }
  // A grey picture comes out grey in all three colours.
  auto grey = WritePng(40, 40, PNG_COLOR_TYPE_GRAY, false, [](int, int) { return Color32{90, 90, 90, 255}; });
  Texture t(1, 1);
  std::string error;
  ASSERT_TRUE(DecodeImage(grey.data(), grey.size(), t, error, {}, {10, 10, false})) << error;
  EXPECT_EQ(t.Width(), 10);
  // No tolerance: averaging equal pixels has to give the same value back.
  EXPECT_TRUE(Near(t.GetPixel32(5, 5), {90, 90, 90, 255}, 0));
}

// An interlaced PNG reduced from its first passes shows what the same picture shows reduced from all
// its rows: cells of 8 x 8 pixels, each its own colour, whichever passes the box needs.
TEST(Texture, AnInterlacedPngReducedFromItsFirstPassesShowsTheWholePicture) {
  const int side = 64;
  // With eight cells a side the largest values are 7 * 32 = 224 for red and green, and the
  // smallest are 31 for blue and 199 for alpha, so nothing wraps in the casts.
  auto cells = [](int x, int top) {
    return Color32{static_cast<uint8_t>(x / 8 * 32), static_cast<uint8_t>(top / 8 * 32),
                   static_cast<uint8_t>(255 - (x / 8 + top / 8) * 16), static_cast<uint8_t>(255 - x / 8 * 8)};
  };
  const auto plain = WritePng(side, side, PNG_COLOR_TYPE_RGB_ALPHA, false, cells);
  // The first Adam7 pass holds one pixel of every 8 x 8 block, which here is one pixel per cell.
  // As a cell has a single colour, that pixel equals the average of all its rows, and the two
  // decodes can agree within 1.
  const auto interlaced = WritePng(side, side, PNG_COLOR_TYPE_RGB_ALPHA, true, cells);
  // An eighth, a quarter, a half (the first one, three and five passes), a half across and a quarter
  // down (four passes), the shape kept, and a box only all the passes cover.
  for (const ImageFit& fit : {ImageFit{8, 8, false}, ImageFit{16, 16, false}, ImageFit{32, 32, false},
                              ImageFit{32, 16, false}, ImageFit{8, 16, true}, ImageFit{48, 48, false}}) {
    SCOPED_TRACE(std::to_string(fit.width) + " x " + std::to_string(fit.height));
    Texture fromRows(1, 1), fromPasses(1, 1);
    std::string error;
    ASSERT_TRUE(DecodeImage(plain.data(), plain.size(), fromRows, error, {}, fit)) << error;
    ASSERT_TRUE(DecodeImage(interlaced.data(), interlaced.size(), fromPasses, error, {}, fit)) << error;
    ASSERT_EQ(fromPasses.Width(), fromRows.Width());
    ASSERT_EQ(fromPasses.Height(), fromRows.Height());
    for (int y = 0; y < fromRows.Height(); ++y)
      for (int x = 0; x < fromRows.Width(); ++x)
        ASSERT_TRUE(Near(fromPasses.GetPixel32(x, y), fromRows.GetPixel32(x, y), 1)) << x << ", " << y;
  }
}

// Reduction averages by the share of each source pixel, and by alpha: a transparent neighbour does
// not darken a colour.
TEST(Texture, FittingAveragesByAreaAndAlpha) {
  Texture row(3, 1);
  row.SetPixels({{0, 0, 0, 255}, {90, 90, 90, 255}, {180, 180, 180, 255}});
  Texture out(1, 1);
  // Each result pixel covers 1.5 source pixels: (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 180) / 1.5 =
  // 150.
  FitTexture(row, {2, 1, false}, out);
  ASSERT_EQ(out.Width(), 2);
  EXPECT_TRUE(Near(out.GetPixel32(0, 0), {30, 30, 30, 255}, 1));  // a whole 0 and half the 90
  EXPECT_TRUE(Near(out.GetPixel32(1, 0), {150, 150, 150, 255}, 1));
  Texture column(1, 3);
  column.SetPixels(row.Pixels());
  FitTexture(column, {1, 2, false}, out);
  ASSERT_EQ(out.Height(), 2);
  EXPECT_TRUE(Near(out.GetPixel32(0, 0), {30, 30, 30, 255}, 1));
  EXPECT_TRUE(Near(out.GetPixel32(0, 1), {150, 150, 150, 255}, 1));
  Texture edge(2, 1);
  edge.SetPixels({{255, 0, 0, 255}, {0, 0, 0, 0}});
  // Alpha averages to 127.5 and rounds to 128. The colour is weighted by alpha, so the clear black
  // pixel adds nothing and red stays 255 instead of halving.
  FitTexture(edge, {1, 1, false}, out);
  EXPECT_TRUE(Near(out.GetPixel32(0, 0), {255, 0, 0, 128}, 1));
  // Already inside the box: an exact copy.
  FitTexture(row, {8, 8, true}, out);
  EXPECT_EQ(out.Pixels(), row.Pixels());
}

TEST(Texture, BrokenAndHostileImagesFailCleanlyAndLeaveTheTextureAlone) {
  auto png = Texture(20, 10).EncodeToPNG();
  auto jpg = ReadFile(Fixture("halves.jpg"));
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    ImageLimits limits;
  };
  // Both pictures are wider than this: the PNG is 20 pixels across and the JPEG 16.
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
  // Cut short row by row too, where a fitted decode reads it.
  auto rows = WritePng(64, 64, PNG_COLOR_TYPE_RGB_ALPHA, false, [](int x, int y) {
    // Varied pixels keep the rows from compressing to almost nothing, so a cut at three quarters
    // of the file falls within the pixel data.
    return Color32{static_cast<uint8_t>(x * 37 + y), static_cast<uint8_t>(y * 91), static_cast<uint8_t>(x ^ y), 255};
  });
  cases.push_back({"PNG cut short in its rows", std::vector<uint8_t>(rows.begin(), rows.begin() + static_cast<long>(rows.size() * 3 / 4)), {}});
  for (const Case& c : cases) {
    // Every case runs as a full decode, with the empty fit, and again into a 2 x 2 box, because
    // the fitted decode may read the rows another way.
    for (const ImageFit& fit : {ImageFit{}, ImageFit{2, 2, false}}) {
      SCOPED_TRACE(c.what + std::string(fit.Empty() ? "" : ", fitted"));
      // The size and fill differ from those of the pictures, so a decoder that resized or wrote to
      // its target before it was sure of success would show up below.
      Texture t(3, 3);
      t.Fill({1, 2, 3, 4});
      std::string error;
      EXPECT_FALSE(DecodeImage(c.bytes.data(), c.bytes.size(), t, error, c.limits, fit));
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(t.Width(), 3);
      EXPECT_EQ(t.GetPixel32(1, 1), (Color32{1, 2, 3, 4}));
    }
  }
  Texture t(1, 1);
  std::string error;
  EXPECT_FALSE(LoadImageFile(Fixture("no-such-file.png"), t, error));
  // The message has to name the file that could not be loaded.
  EXPECT_NE(error.find("no-such-file"), std::string::npos);
}
