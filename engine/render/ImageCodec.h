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

enum class ImageFormat { Unknown, Png, Jpeg };
ImageFormat DetectImageFormat(const uint8_t* data, size_t size);

// Each fills out (resized) or answers false with a reason in error and leaves out unchanged.
bool DecodeImage(const uint8_t* data, size_t size, Texture& out, std::string& error, const ImageLimits& limits = {});
bool DecodePng(const uint8_t* data, size_t size, Texture& out, std::string& error, const ImageLimits& limits = {});
bool DecodeJpeg(const uint8_t* data, size_t size, Texture& out, std::string& error, const ImageLimits& limits = {});
bool EncodePng(const Texture& texture, std::vector<uint8_t>& out, std::string& error);

// Whole files; the write goes to a temporary name first so a failed save never leaves half a file.
bool LoadImageFile(const std::string& path, Texture& out, std::string& error, const ImageLimits& limits = {});
bool SavePng(const Texture& texture, const std::string& path, std::string& error);

}  // namespace engine
