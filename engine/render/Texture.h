#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Asset.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };

// An RGBA8 image kept on the CPU; the drawing backends upload it again after Apply().
// Pixel (0, 0) is the lower-left pixel.
class Texture : public Asset {
 public:
  Texture(int width, int height);
  ~Texture() override;
  static std::shared_ptr<Texture> Create(int width, int height);
  // How many textures have gone so far: a drawing backend lets go of its copies of gone ones when this
  // moves, however rarely it draws.
  static uint64_t GoneCount();

  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureWrap wrapMode = TextureWrap::Clamp;

  // Out-of-range coordinates follow the wrap mode.
  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
  // Bilinear read at normalised coordinates.
  Color GetPixelBilinear(float u, float v) const;
  // Writes outside the texture are ignored.
  void SetPixel32(int x, int y, Color32 c);
  void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }
  // Rows bottom to top, width * height entries.
  const std::vector<Color32>& Pixels() const { return pixels_; }
  std::vector<Color32>& MutablePixels() { return pixels_; }
  // False (nothing changed) when the count does not match.
  bool SetPixels(const std::vector<Color32>& pixels);
  void Resize(int width, int height);
  void Fill(Color32 c);

  // Decodes a PNG or JPEG into this texture (resized); false, with a log line, when it does not decode.
  bool LoadImage(const uint8_t* data, size_t size);
  bool LoadImage(const std::vector<uint8_t>& bytes) { return LoadImage(bytes.data(), bytes.size()); }
  // The pixels as a PNG file; empty on failure.
  std::vector<uint8_t> EncodeToPNG() const;

  // Marks the pixels changed for the drawing backends.
  void Apply() { ++revision_; }
  uint64_t Revision() const { return revision_; }

 private:
  int width_, height_;
  std::vector<Color32> pixels_;
  uint64_t revision_ = 1;
};

}  // namespace engine
