#include "engine/render/ImageCodec.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {

bool CheckSize(uint64_t w, uint64_t h, const ImageLimits& limits, std::string& error) {
  if (w == 0 || h == 0) {
    error = "the image has no pixels";
    return false;
  }
  if (w > static_cast<uint64_t>(limits.maxWidth) || h > static_cast<uint64_t>(limits.maxHeight) ||
      w * h > limits.maxPixels) {
    error = "the image is too large (" + std::to_string(w) + " x " + std::to_string(h) + ")";
    return false;
  }
  return true;
}

bool CheckInput(const uint8_t* data, size_t size, const ImageLimits& limits, std::string& error) {
  if (!data || size == 0) {
    error = "no data";
    return false;
  }
  if (size > limits.maxBytes) {
    error = "the file is too large";
    return false;
  }
  return true;
}

// Area-average reduction from w x h to ow x oh (no larger), fed RGBA rows top first. Colours are
// weighted by alpha so transparent pixels do not darken what borders them. Only two target rows
// are held while they fill.
class Reducer {
 public:
  Reducer(int w, int h, int ow, int oh)
      : w_(w), h_(h), ow_(ow), oh_(oh), share_(static_cast<float>(static_cast<double>(ow) / w)),
        rows_(static_cast<size_t>(ow) * 8, 0.0f), line_(static_cast<size_t>(ow) * 4), column_(static_cast<size_t>(w)),
        split_(static_cast<size_t>(w)), pixels_(static_cast<size_t>(ow) * static_cast<size_t>(oh)) {
    // A source pixel covers ow / w of a target column: all in one, or split between two.
    for (int x = 0; x < w; ++x) {
      const int64_t c = static_cast<int64_t>(x) * ow / w;
      const int64_t over = (static_cast<int64_t>(x) + 1) * ow - (c + 1) * w;
      column_[static_cast<size_t>(x)] = static_cast<int>(c);
      split_[static_cast<size_t>(x)] = over > 0 ? static_cast<float>(static_cast<double>(over) / w) : 0.0f;
    }
  }

  void Row(const uint8_t* rgba) {
    std::fill(line_.begin(), line_.end(), 0.0f);
    for (int x = 0; x < w_; ++x) {
      const uint8_t* p = rgba + static_cast<size_t>(x) * 4;
      const float a = p[3];
      const float v[4] = {p[0] * a, p[1] * a, p[2] * a, a};
      const float next = split_[static_cast<size_t>(x)];
      float* c = &line_[static_cast<size_t>(column_[static_cast<size_t>(x)]) * 4];
      for (int k = 0; k < 4; ++k) c[k] += (share_ - next) * v[k];
      if (next > 0)
        for (int k = 0; k < 4; ++k) c[4 + k] += next * v[k];
    }
    const int64_t r = static_cast<int64_t>(y_) * oh_ / h_;
    const int64_t over = (static_cast<int64_t>(y_) + 1) * oh_ - (r + 1) * h_;
    const float next = over > 0 ? static_cast<float>(static_cast<double>(over) / h_) : 0.0f;
    const float here = static_cast<float>(static_cast<double>(oh_) / h_) - next;
    Add(static_cast<int>(r), here);
    if (next > 0) Add(static_cast<int>(r) + 1, next);
    if (over >= 0) Emit(static_cast<int>(r));
    ++y_;
  }

  // Every source row given: the target into out, bottom row first.
  void Finish(Texture& out) {
    out.Resize(ow_, oh_);
    out.MutablePixels() = std::move(pixels_);
    out.Apply();
  }

 private:
  float* Slot(int r) { return &rows_[static_cast<size_t>(r & 1) * static_cast<size_t>(ow_) * 4]; }
  void Add(int r, float weight) {
    float* row = Slot(r);
    for (size_t i = 0; i < line_.size(); ++i) row[i] += weight * line_[i];
  }
  void Emit(int r) {
    float* row = Slot(r);
    Color32* out = &pixels_[static_cast<size_t>(oh_ - 1 - r) * static_cast<size_t>(ow_)];
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    for (int c = 0; c < ow_; ++c) {
      const float* v = row + static_cast<size_t>(c) * 4;
      const float a = v[3];
      out[c] = a > 0 ? Color32{byte(v[0] / a), byte(v[1] / a), byte(v[2] / a), byte(a)} : Color32{};
    }
    std::fill(row, row + static_cast<size_t>(ow_) * 4, 0.0f);
  }

  int w_, h_, ow_, oh_;
  float share_;
  int y_ = 0;
  std::vector<float> rows_, line_;
  std::vector<int> column_;
  std::vector<float> split_;
  std::vector<Color32> pixels_;
};

// Whole pixels, bottom row first, reduced into out.
void ReducePixels(const std::vector<Color32>& pixels, int w, int h, int ow, int oh, Texture& out) {
  Reducer reducer(w, h, ow, oh);
  for (int y = h - 1; y >= 0; --y)
    reducer.Row(reinterpret_cast<const uint8_t*>(&pixels[static_cast<size_t>(y) * static_cast<size_t>(w)]));
  reducer.Finish(out);
}

struct PngSource {
  const uint8_t* data;
  size_t size;
  size_t at;
  std::string error;
};

void PngRead(png_structp png, png_bytep out, size_t n) {
  auto* s = static_cast<PngSource*>(png_get_io_ptr(png));
  if (n > s->size - s->at) png_error(png, "the data is cut short");
  std::memcpy(out, s->data + s->at, n);
  s->at += n;
}

[[noreturn]] void PngFail(png_structp png, png_const_charp message) {
  static_cast<PngSource*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}

void PngWarn(png_structp, png_const_charp) {}

// libpng's row interface over a PNG of w x h, as 8-bit RGBA rows: read(png, row) takes the rows it
// needs into row, which holds a whole one. What read fills must exist before the call, since a
// broken file jumps out of it.
template <class Read>
bool ReadPngRows(const uint8_t* data, size_t size, int w, int h, bool interlaced, std::string& error, Read read) {
  PngSource source{data, size, 0, {}};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, PngFail, PngWarn);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "PNG: no decoder";
    return false;
  }
  // Made before the jump point: nothing the error jump skips needs destroying.
  std::vector<uint8_t> row(static_cast<size_t>(w) * 4);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = "PNG: " + source.error;
    return false;
  }
  png_set_read_fn(png, &source, PngRead);
  png_read_info(png, info);
  if (png_get_image_width(png, info) != static_cast<png_uint_32>(w) ||
      png_get_image_height(png, info) != static_cast<png_uint_32>(h) ||
      png_get_interlace_type(png, info) != (interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE))
    png_error(png, "the header changed");
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != row.size()) png_error(png, "unexpected row layout");
  read(png, row.data());
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// A non-interlaced PNG, row by row into the reducer: the whole picture is never held.
bool ReducePngRows(const uint8_t* data, size_t size, int w, int h, Reducer& reducer, std::string& error) {
  return ReadPngRows(data, size, w, h, false, error, [&](png_structp png, uint8_t* row) {
    for (int y = 0; y < h; ++y) {
      png_read_row(png, row, nullptr);
      reducer.Row(row);
    }
  });
}

// An interlaced PNG stores its pixels in seven passes, each finer than the last: once the passes up
// to p are read, every pixel on a grid of these column and row steps is there. So the first passes
// alone are the picture at an eighth, a quarter or a half of its size.
constexpr int kPassGrid[7][2] = {{8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}, {1, 1}};

int GridSide(int side, int step) { return (side + step - 1) / step; }

// The fewest passes whose grid still covers ow x oh.
int PassesFor(int w, int h, int ow, int oh) {
  int last = 0;
  while (last < 6 && (GridSide(w, kPassGrid[last][0]) < ow || GridSide(h, kPassGrid[last][1]) < oh)) ++last;
  return last;
}

// An interlaced PNG's passes up to last, into the reducer as their grid: only the grid is held, and
// the passes after it are never read.
bool ReducePngPasses(const uint8_t* data, size_t size, int w, int h, int last, Reducer& reducer, std::string& error) {
  const int sx = kPassGrid[last][0], sy = kPassGrid[last][1];
  const size_t gw = static_cast<size_t>(GridSide(w, sx)), gh = static_cast<size_t>(GridSide(h, sy));
  std::vector<uint8_t> grid(gw * gh * 4);
  const bool read = ReadPngRows(data, size, w, h, true, error, [&](png_structp png, uint8_t* row) {
    for (int pass = 0; pass <= last; ++pass) {
      // libpng skips a pass that holds no pixel of a small picture.
      const png_uint_32 rows = PNG_PASS_ROWS(static_cast<png_uint_32>(h), pass);
      const png_uint_32 cols = PNG_PASS_COLS(static_cast<png_uint_32>(w), pass);
      if (rows == 0 || cols == 0) continue;
      for (png_uint_32 r = 0; r < rows; ++r) {
        png_read_row(png, row, nullptr);
        uint8_t* line = &grid[static_cast<size_t>(PNG_ROW_FROM_PASS_ROW(r, pass) / sy) * gw * 4];
        for (png_uint_32 c = 0; c < cols; ++c)
          std::memcpy(line + static_cast<size_t>(PNG_COL_FROM_PASS_COL(c, pass) / sx) * 4, row + c * 4, 4);
      }
    }
  });
  if (!read) return false;
  for (size_t y = 0; y < gh; ++y) reducer.Row(&grid[y * gw * 4]);
  return true;
}

}  // namespace

void ImageFit::Apply(int w, int h, int& outW, int& outH) const {
  outW = w;
  outH = h;
  if (Empty() || w <= 0 || h <= 0) return;
  if (!keepAspect) {
    outW = std::min(w, width);
    outH = std::min(h, height);
    return;
  }
  const double s = std::min({static_cast<double>(width) / w, static_cast<double>(height) / h, 1.0});
  if (s >= 1) return;
  outW = std::clamp(static_cast<int>(std::lround(w * s)), 1, width);
  outH = std::clamp(static_cast<int>(std::lround(h * s)), 1, height);
}

void FitTexture(const Texture& source, const ImageFit& fit, Texture& out) {
  int ow = 0, oh = 0;
  fit.Apply(source.Width(), source.Height(), ow, oh);
  if (ow == source.Width() && oh == source.Height()) {
    if (&out == &source) return;
    out.Resize(ow, oh);
    out.SetPixels(source.Pixels());
    out.Apply();
    return;
  }
  ReducePixels(source.Pixels(), source.Width(), source.Height(), ow, oh, out);
}

ImageFormat DetectImageFormat(const uint8_t* data, size_t size) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (data && size >= 8 && std::memcmp(data, kPng, 8) == 0) return ImageFormat::Png;
  if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

bool DecodeImage(const uint8_t* data, size_t size, Texture& out, std::string& error, const ImageLimits& limits,
                 const ImageFit& fit) {
  switch (DetectImageFormat(data, size)) {
    case ImageFormat::Png: return DecodePng(data, size, out, error, limits, fit);
    case ImageFormat::Jpeg: return DecodeJpeg(data, size, out, error, limits, fit);
    default: error = size == 0 ? "no data" : "neither a PNG nor a JPEG file"; return false;
  }
}

bool DecodePng(const uint8_t* data, size_t size, Texture& out, std::string& error, const ImageLimits& limits,
               const ImageFit& fit) {
  if (!CheckInput(data, size, limits, error)) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) {
    error = std::string("PNG: ") + image.message;
    png_image_free(&image);
    return false;
  }
  if (!CheckSize(image.width, image.height, limits, error)) {
    png_image_free(&image);
    return false;
  }
  const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
  int ow = w, oh = h;
  fit.Apply(w, h, ow, oh);
  // The interlace method, the last byte of the header chunk (which has been read, so it is there).
  // An interlaced picture's rows only come whole after its last pass: it is reduced from the
  // fewest passes that cover the box, or decoded whole when only all of them do.
  const bool interlaced = size > 28 && data[28] != 0;
  const int passes = interlaced ? PassesFor(w, h, ow, oh) : 0;
  if ((ow != w || oh != h) && (!interlaced || passes < 6)) {
    png_image_free(&image);
    const int gw = interlaced ? GridSide(w, kPassGrid[passes][0]) : w;
    const int gh = interlaced ? GridSide(h, kPassGrid[passes][1]) : h;
    Reducer reducer(gw, gh, ow, oh);
    if (interlaced ? !ReducePngPasses(data, size, w, h, passes, reducer, error)
                   : !ReducePngRows(data, size, w, h, reducer, error))
      return false;
    reducer.Finish(out);
    return true;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<Color32> pixels(static_cast<size_t>(image.width) * image.height);
  // A negative stride asks for the bottom row first, which is the texture's layout.
  auto stride = -static_cast<png_int_32>(image.width * 4);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
    error = std::string("PNG: ") + image.message;
    png_image_free(&image);
    return false;
  }
  if (ow != w || oh != h) {
    ReducePixels(pixels, w, h, ow, oh, out);
    return true;
  }
  out.Resize(w, h);
  out.MutablePixels() = std::move(pixels);
  out.Apply();
  return true;
}

bool DecodeJpeg(const uint8_t* data, size_t size, Texture& out, std::string& error, const ImageLimits& limits,
                const ImageFit& fit) {
  if (!CheckInput(data, size, limits, error)) return false;
  std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
  if (!tj) {
    error = "JPEG: no decoder";
    return false;
  }
  int w = 0, h = 0, subsamp = 0, colorspace = 0;
  if (tjDecompressHeader3(tj.get(), data, static_cast<unsigned long>(size), &w, &h, &subsamp, &colorspace) != 0) {
    error = std::string("JPEG: ") + tjGetErrorStr2(tj.get());
    return false;
  }
  if (w <= 0 || h <= 0 || !CheckSize(static_cast<uint64_t>(w), static_cast<uint64_t>(h), limits, error)) {
    if (error.empty()) error = "the image has no pixels";
    return false;
  }
  // Truncated or corrupt data is a failure, not a grey half picture; hostile progressive files are cut short.
  const int strict = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
  int ow = w, oh = h;
  fit.Apply(w, h, ow, oh);
  if (ow != w || oh != h) {
    // The decoder scales by eighths on its own: the smallest such size that still covers the box,
    // then the rest by averaging.
    int sw = w, sh = h, count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    for (int i = 0; factors && i < count; ++i) {
      if (factors[i].num > factors[i].denom) continue;
      const int fw = TJSCALED(w, factors[i]), fh = TJSCALED(h, factors[i]);
      if (fw >= ow && fh >= oh && static_cast<int64_t>(fw) * fh < static_cast<int64_t>(sw) * sh) {
        sw = fw;
        sh = fh;
      }
    }
    std::vector<uint8_t> scaled(static_cast<size_t>(sw) * static_cast<size_t>(sh) * 4);
    if (tjDecompress2(tj.get(), data, static_cast<unsigned long>(size), scaled.data(), sw, sw * 4, sh, TJPF_RGBA,
                      strict) != 0) {
      error = std::string("JPEG: ") + tjGetErrorStr2(tj.get());
      return false;
    }
    Reducer reducer(sw, sh, ow, oh);
    for (int y = 0; y < sh; ++y) reducer.Row(&scaled[static_cast<size_t>(y) * static_cast<size_t>(sw) * 4]);
    reducer.Finish(out);
    return true;
  }
  std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  int flags = TJFLAG_BOTTOMUP | strict;
  if (tjDecompress2(tj.get(), data, static_cast<unsigned long>(size), reinterpret_cast<unsigned char*>(pixels.data()),
                    w, w * 4, h, TJPF_RGBA, flags) != 0) {
    error = std::string("JPEG: ") + tjGetErrorStr2(tj.get());
    return false;
  }
  out.Resize(w, h);
  out.MutablePixels() = std::move(pixels);
  out.Apply();
  return true;
}

bool EncodePng(const Texture& texture, std::vector<uint8_t>& out, std::string& error) {
  if (texture.Width() <= 0 || texture.Height() <= 0) {
    error = "the texture has no pixels";
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(texture.Width());
  image.height = static_cast<png_uint_32>(texture.Height());
  image.format = PNG_FORMAT_RGBA;
  auto stride = -static_cast<png_int_32>(image.width * 4);
  png_alloc_size_t bytes = 0;
  const void* src = texture.Pixels().data();
  if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, src, stride, nullptr)) {
    error = std::string("PNG: ") + image.message;
    return false;
  }
  out.resize(bytes);
  if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, src, stride, nullptr)) {
    error = std::string("PNG: ") + image.message;
    out.clear();
    return false;
  }
  out.resize(bytes);
  return true;
}

bool LoadImageFile(const std::string& path, Texture& out, std::string& error, const ImageLimits& limits) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read " + path;
    return false;
  }
  if (size > limits.maxBytes) {
    error = path + " is too large";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot read " + path;
    return false;
  }
  if (!DecodeImage(bytes.data(), bytes.size(), out, error, limits)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool SavePng(const Texture& texture, const std::string& path, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!EncodePng(texture, bytes, error)) return false;
  // The store's writer: a killed save leaves no half picture, and its temporary file is one the
  // next start knows to remove.
  return KeyValueStore::WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
}

}  // namespace engine
