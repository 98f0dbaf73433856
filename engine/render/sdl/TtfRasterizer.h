#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/render/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Glyphs from TrueType fonts through SDL2_ttf. Font names resolve through fontconfig; characters the
// named font lacks come from a CJK-capable fallback font.
class TtfRasterizer : public GlyphRasterizer {
 public:
  ~TtfRasterizer() override;
  // None when SDL2_ttf cannot start or no font at all is found.
  static std::shared_ptr<TtfRasterizer> Create();

  bool Metrics(const std::string& font, int pixelSize, FaceMetrics& out) override;
  bool Render(const std::string& font, int pixelSize, char32_t ch, GlyphImage& out) override;
  bool Advance(const std::string& font, int pixelSize, char32_t ch, float& advance) override;

 private:
  struct FontFile {
    std::string path;
    int index = 0;
  };
  TtfRasterizer() = default;
  const FontFile* Resolve(const std::string& name);
  TTF_Font* Open(const FontFile& file, int pixelSize);
  TTF_Font* Pick(const std::string& font, int pixelSize, char32_t ch);

  std::map<std::string, FontFile> files_;
  FontFile fallback_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
};

}  // namespace engine
