#include "engine/render/ImageCodec.h"

#include <png.h>
#include <turbojpeg.h>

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

}  // namespace

ImageFormat DetectImageFormat(const uint8_t* data, size_t size) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (data && size >= 8 && std::memcmp(data, kPng, 8) == 0) return ImageFormat::Png;
  if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

bool DecodeImage(const uint8_t* data, size_t size, Texture& out, std::string& error, const ImageLimits& limits) {
  switch (DetectImageFormat(data, size)) {
    case ImageFormat::Png: return DecodePng(data, size, out, error, limits);
    case ImageFormat::Jpeg: return DecodeJpeg(data, size, out, error, limits);
    default: error = size == 0 ? "no data" : "neither a PNG nor a JPEG file"; return false;
  }
}

bool DecodePng(const uint8_t* data, size_t size, Texture& out, std::string& error, const ImageLimits& limits) {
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
  image.format = PNG_FORMAT_RGBA;
  std::vector<Color32> pixels(static_cast<size_t>(image.width) * image.height);
  // A negative stride asks for the bottom row first, which is the texture's layout.
  auto stride = -static_cast<png_int_32>(image.width * 4);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
    error = std::string("PNG: ") + image.message;
    png_image_free(&image);
    return false;
  }
  out.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
  out.MutablePixels() = std::move(pixels);
  out.Apply();
  return true;
}

bool DecodeJpeg(const uint8_t* data, size_t size, Texture& out, std::string& error, const ImageLimits& limits) {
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
  std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Truncated or corrupt data is a failure, not a grey half picture; hostile progressive files are cut short.
  int flags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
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
