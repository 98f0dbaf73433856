#pragma once
// A texture as an interlaced PNG, which the game's own encoder never writes: for tests of reading one.
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace testsupport {

inline void AppendPngBytes(png_structp png, png_bytep data, size_t n) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

// Only plain values live across the jump point.
inline bool WriteInterlacedRows(png_uint_32 w, png_uint_32 h, png_bytep* rows, std::vector<uint8_t>* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, AppendPngBytes, nullptr);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Empty when libpng fails.
inline std::vector<uint8_t> EncodeInterlacedPng(const engine::Texture& t) {
  // The texture's rows are stored bottom first; a PNG's top first.
  std::vector<png_bytep> rows(static_cast<size_t>(t.Height()));
  for (int y = 0; y < t.Height(); ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(reinterpret_cast<const uint8_t*>(
        &t.Pixels()[static_cast<size_t>(t.Height() - 1 - y) * static_cast<size_t>(t.Width())]));
  std::vector<uint8_t> out;
  if (!WriteInterlacedRows(static_cast<png_uint_32>(t.Width()), static_cast<png_uint_32>(t.Height()), rows.data(), &out))
    out.clear();
  return out;
}

}  // namespace testsupport
