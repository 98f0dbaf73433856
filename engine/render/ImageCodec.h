#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture;

// Limits on what a decoder accepts: image files and downloads are untrusted input.
struct ImageLimits {
  size_t maxBytes = 64u << 20;
  int maxWidth = 8192;
  int maxHeight = 8192;
  uint64_t maxPixels = 32ull << 20;
};

// A box a decoded picture is reduced into, by averaging; never enlarged. Each side is reduced to
// at most the box's, or with keepAspect the whole picture fits inside the box at its own shape.
// An empty box decodes at full size. A fitted decode never holds the full-size picture, except an
// interlaced PNG that only its last passes cover (a box over half the picture's width or height):
// others are reduced from their first passes, the rest of the file unread.
struct ImageFit {
  int width = 0;
  int height = 0;
  bool keepAspect = false;
  bool Empty() const { return width <= 0 || height <= 0; }
  // The size a picture of width x height decodes to.
  void Apply(int w, int h, int& outW, int& outH) const;
};

enum class ImageFormat { Unknown, Png, Jpeg };
ImageFormat DetectImageFormat(const uint8_t* data, size_t size);

// Each fills out (resized) or answers false with a reason in error and leaves out unchanged.
// The limits apply to the picture as stored, before any fit.
bool DecodeImage(const uint8_t* data, size_t size, Texture& out, std::string& error, const ImageLimits& limits = {},
                 const ImageFit& fit = {});
bool DecodePng(const uint8_t* data, size_t size, Texture& out, std::string& error, const ImageLimits& limits = {},
               const ImageFit& fit = {});
bool DecodeJpeg(const uint8_t* data, size_t size, Texture& out, std::string& error, const ImageLimits& limits = {},
                const ImageFit& fit = {});
// The source reduced into the box (a copy when it already fits).
void FitTexture(const Texture& source, const ImageFit& fit, Texture& out);
bool EncodePng(const Texture& texture, std::vector<uint8_t>& out, std::string& error);

// Whole files; the write goes to a temporary name first so a failed save never leaves half a file.
bool LoadImageFile(const std::string& path, Texture& out, std::string& error, const ImageLimits& limits = {});
bool SavePng(const Texture& texture, const std::string& path, std::string& error);

}  // namespace engine
