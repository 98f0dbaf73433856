/*
 * Holds an image as one buffer of pixels, bottom row first, with reading, writing, decoding and
 * encoding on top of it. Pixel writes leave the revision alone, so a batch of them is followed by
 * Apply to be noticed, while Resize moves the revision itself.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Atomic, so textures destroyed on several threads are all counted; relaxed, because the number
// publishes no other data.
std::atomic<uint64_t> g_gone{0};
}  // namespace

Texture::Texture(int width, int height) { Resize(width, height); }

// For a shared texture the weak pointers have already expired by the time the count moves.
Texture::~Texture() { g_gone.fetch_add(1, std::memory_order_relaxed); }

uint64_t Texture::GoneCount() { return g_gone.load(std::memory_order_relaxed); }

std::shared_ptr<Texture> Texture::Create(int width, int height) { return std::make_shared<Texture>(width, height); }

void Texture::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // Wipes the old picture even when the size stays the same.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{0, 0, 0, 0});
  ++revision_;
}

namespace {
int Wrap(int v, int n, TextureWrap mode) {
  if (n <= 0) return 0;
  if (mode == TextureWrap::Repeat) {
    // The remainder keeps the sign of v: -1 % 4 is -1, and adding 4 gives 3, the last pixel.
    int r = v % n;
    return r < 0 ? r + n : r;
  }
  return std::clamp(v, 0, n - 1);
}
}  // namespace

Color32 Texture::GetPixel32(int x, int y) const {
  if (width_ == 0 || height_ == 0) return {};
  x = Wrap(x, width_, wrapMode);
  y = Wrap(y, height_, wrapMode);
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Color Texture::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at halves: with width 4, u = 0.5 gives 1.5, an even mix of pixels 1 and 2.
  // At u = 0 the left neighbour is -1, which GetPixel wraps or clamps.
  float fx = u * static_cast<float>(width_) - 0.5f;
  float fy = v * static_cast<float>(height_) - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  Color a = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color b = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::LerpUnclamped(a, b, ty);
}

void Texture::SetPixel32(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

bool Texture::SetPixels(const std::vector<Color32>& pixels) {
  if (pixels.size() != pixels_.size()) return false;
  pixels_ = pixels;
  return true;
}

void Texture::Fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

}  // namespace engine

#include "engine/base/Log.h"
#include "engine/render/ImageCodec.h"

namespace engine {

bool Texture::LoadImage(const uint8_t* data, size_t size) {
  std::string error;
  if (DecodeImage(data, size, *this, error)) return true;
  Log::Error("Texture: image does not decode: " + error);
  return false;
}

std::vector<uint8_t> Texture::EncodeToPNG() const {
  std::vector<uint8_t> out;
  std::string error;
  if (!EncodePng(*this, out, error)) {
    Log::Error("Texture: PNG encoding failed: " + error);
    // A failed encoding must not hand back part of a file.
    out.clear();
  }
  return out;
}

}  // namespace engine
