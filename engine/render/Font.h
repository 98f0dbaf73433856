#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Texture;

struct FaceMetrics {
  float ascent = 0;      // pixels above the baseline
  float descent = 0;     // pixels below it (positive)
  float lineHeight = 0;  // baseline to baseline
};

// One rasterised character: coverage rows top to bottom, placed relative to the pen on the baseline.
struct GlyphImage {
  int width = 0, height = 0;
  int left = 0;  // pen to the first column
  int top = 0;   // baseline up to the first row
  float advance = 0;
  std::vector<uint8_t> coverage;
};

// Turns characters into coverage bitmaps. The SDL backend installs a TrueType one; without it text
// draws as outlined boxes with plausible metrics, so layout still works in logic-only builds.
class GlyphRasterizer {
 public:
  virtual ~GlyphRasterizer() = default;
  virtual bool Metrics(const std::string& font, int pixelSize, FaceMetrics& out) = 0;
  // False when no face has the character (it then draws as nothing and advances by nothing).
  virtual bool Render(const std::string& font, int pixelSize, char32_t ch, GlyphImage& out) = 0;
  virtual bool Advance(const std::string& font, int pixelSize, char32_t ch, float& advance) = 0;
};

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct TextStyle {
  std::string font;  // empty: the default font
  int fontSize = 14;
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;      // break lines at the area's width
  bool truncate = true;  // drop lines whose baseline falls below the area
};

// A glyph placed in the layout area's space (units, y up), with its atlas page and uv (lower-left origin).
struct PlacedGlyph {
  Rect rect;
  Rect uv;
  const Texture* page = nullptr;
};

class Fonts {
 public:
  static constexpr const char* kDefaultFont = "WenQuanYi Micro Hei";
  // Process-wide; none brings back the built-in boxes. Clears the glyph caches.
  static void SetRasterizer(std::shared_ptr<GlyphRasterizer> rasterizer);
  static GlyphRasterizer& Rasterizer();
  static bool HasRealRasterizer();
  // Changes whenever the glyph caches are dropped: placed glyphs from before must be laid out again.
  static uint64_t Generation();

  // Lays out text in an area given in units; pixelsPerUnit chooses the raster size so glyphs stay sharp.
  static void Layout(std::string_view utf8, const TextStyle& style, Rect area, float pixelsPerUnit,
                     std::vector<PlacedGlyph>& out);
  // Width of the longest line and height of all lines, in units at the nominal size; wrapWidth <= 0: no wrapping.
  static Vec2 Measure(std::string_view utf8, const TextStyle& style, float wrapWidth);
  // Glyph atlas pages in use (for tests and statistics).
  static size_t PageCount();
};

// Decodes UTF-8 one character at a time; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view s, size_t& i);

}  // namespace engine
