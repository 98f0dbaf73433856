/*
 * Measures text and lays it out as textured rectangles, caching glyph images in shared atlas
 * pages. Layout and Measure choose a raster size, fetch the Face for that font and size, and let
 * BreakLines work in raster pixels before scaling back to units. Measure asks only for advances
 * and so fills no atlas, while Layout rasterises each glyph on first use. The caches are one
 * process-wide state without a lock, and SetRasterizer drops them together.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 512;
// Larger text is rasterised at this size and scaled up: font size 400 in Measure uses 200 pixels
// and a scale of 2.
constexpr int kMaxPixelSize = 200;

// Outlined boxes with plausible metrics: text lays out and shows where it would be without a font.
class BoxRasterizer : public GlyphRasterizer {
 public:
  bool Metrics(const std::string&, int px, FaceMetrics& out) override {
    out.ascent = std::round(px * 0.8f);
    out.descent = std::round(px * 0.2f);
    out.lineHeight = std::round(px * 1.15f);
    return true;
  }
  bool Advance(const std::string&, int px, char32_t ch, float& advance) override {
    advance = AdvanceOf(px, ch);
    return true;
  }
  bool Render(const std::string&, int px, char32_t ch, GlyphImage& out) override {
    out = {};
    out.advance = AdvanceOf(px, ch);
    // Blank characters keep a width and height of 0, so they advance the pen but take no atlas
    // space.
    if (ch == U' ' || ch == U'\t' || ch == 0x3000) return true;
    out.width = std::max(1, static_cast<int>(out.advance * 0.8f));
    out.height = std::max(1, static_cast<int>(px * 0.7f));
    out.left = static_cast<int>(out.advance * 0.1f);
    out.top = out.height;
    out.coverage.assign(static_cast<size_t>(out.width * out.height), 0);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        if (x == 0 || y == 0 || x == out.width - 1 || y == out.height - 1)
          out.coverage[static_cast<size_t>(y * out.width + x)] = 255;
    return true;
  }

 private:
  static float AdvanceOf(int px, char32_t ch) { return ch >= 0x2E80 ? static_cast<float>(px) : std::round(px * 0.55f); }
};

// An entry without a page is still a valid cache hit: Layout uses its advance and draws nothing.
struct CachedGlyph {
  bool present = false;
  Rect box;  // relative to the pen on the baseline, pixels, y up
  Rect uv;
  const Texture* page = nullptr;
  float advance = 0;
};

struct Face {
  FaceMetrics metrics;
  std::unordered_map<char32_t, CachedGlyph> glyphs;
  std::unordered_map<char32_t, float> advances;
};

struct FontState {
  std::shared_ptr<GlyphRasterizer> rasterizer = std::make_shared<BoxRasterizer>();
  bool real = false;
  std::map<std::string, std::map<int, Face>, std::less<>> faces;  // by font name, then pixel size
  // Shelf-packed atlas pages shared by every face: white, alpha from coverage.
  std::vector<std::shared_ptr<Texture>> pages;
  // The next free spot on the last page. Shelves fill from left to right, and each is as tall as
  // its tallest glyph.
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  uint64_t generation = 1;
};

FontState& S() {
  static FontState s;
  return s;
}

const std::string& FontName(const TextStyle& style) {
  static const std::string kDefault = Fonts::kDefaultFont;
  return style.font.empty() ? kDefault : style.font;
}

// The reference stays valid while other faces are added, since std::map does not move its
// elements; SetRasterizer ends its life.
Face& FaceFor(const std::string& font, int px) {
  auto named = S().faces.find(std::string_view(font));
  if (named == S().faces.end()) named = S().faces.emplace(font, std::map<int, Face>{}).first;
  auto it = named->second.find(px);
  if (it != named->second.end()) return it->second;
  Face& f = named->second[px];
  if (!S().rasterizer->Metrics(font, px, f.metrics)) BoxRasterizer().Metrics(font, px, f.metrics);
  return f;
}

bool Place(int w, int h, int& x, int& y, Texture*& page) {
  FontState& s = S();
  if (w > kPageSize || h > kPageSize) return false;
  // Shelf first, then page: with 500 pixels used on a shelf 20 high, a glyph 30 wide moves to x 0
  // and 21 rows down, and only then is the page's height tested.
  if (s.pages.empty() || s.shelfX + w > kPageSize) {
    s.shelfX = 0;
    s.shelfY += s.shelfHeight + 1;
    s.shelfHeight = 0;
  }
  if (s.pages.empty() || s.shelfY + h > kPageSize) {
    auto p = Texture::Create(kPageSize, kPageSize);
    p->Fill({255, 255, 255, 0});
    s.pages.push_back(p);
    s.shelfX = s.shelfY = s.shelfHeight = 0;
  }
  page = s.pages.back().get();
  x = s.shelfX;
  y = s.shelfY;
  // The empty pixel keeps neighbouring glyphs apart when the atlas is sampled between pixels.
  s.shelfX += w + 1;
  s.shelfHeight = std::max(s.shelfHeight, h);
  return true;
}

const CachedGlyph& GlyphFor(const std::string& font, int px, Face& face, char32_t ch) {
  auto it = face.glyphs.find(ch);
  if (it != face.glyphs.end()) return it->second;
  // Inserted before rendering, so a character the rasterizer lacks is remembered too and not asked
  // for again.
  CachedGlyph& g = face.glyphs[ch];
  GlyphImage img;
  if (!S().rasterizer->Render(font, px, ch, img)) return g;
  g.present = true;
  g.advance = img.advance;
  if (img.width <= 0 || img.height <= 0 || img.coverage.size() < static_cast<size_t>(img.width * img.height)) return g;
  int x = 0, y = 0;
  Texture* page = nullptr;
  if (!Place(img.width, img.height, x, y, page)) return g;
  // Atlas rows count from the top of the page downwards; the texture's rows from the bottom.
  for (int row = 0; row < img.height; ++row)
    for (int col = 0; col < img.width; ++col) {
      uint8_t a = img.coverage[static_cast<size_t>(row * img.width + col)];
      page->SetPixel32(x + col, kPageSize - 1 - (y + row), Color32{255, 255, 255, a});
    }
  page->Apply();
  float inv = 1.0f / kPageSize;
  g.page = page;
  // The uv origin is the lower-left corner: a glyph 16 high at atlas row 0 starts at (512 - 16) /
  // 512 = 0.96875.
  g.uv = {x * inv, (kPageSize - y - img.height) * inv, img.width * inv, img.height * inv};
  // The box's y is its bottom edge: top 10 and height 14 give -4, a descender below the baseline.
  g.box = {static_cast<float>(img.left), static_cast<float>(img.top - img.height), static_cast<float>(img.width),
           static_cast<float>(img.height)};
  return g;
}

float AdvanceFor(const std::string& font, int px, Face& face, char32_t ch) {
  auto it = face.advances.find(ch);
  if (it != face.advances.end()) return it->second;
  float a = 0;
  if (!S().rasterizer->Advance(font, px, ch, a)) a = 0;
  face.advances[ch] = a;
  return a;
}

bool IsWide(char32_t ch) {
  return (ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xAC00 && ch <= 0xD7AF) || (ch >= 0xF900 && ch <= 0xFAFF) ||
         (ch >= 0xFF00 && ch <= 0xFFEF) || (ch >= 0x20000 && ch <= 0x2FFFF);
}

// Closing punctuation never starts a line; opening brackets never end one.
bool NoBreakBefore(char32_t ch) {
  static const std::u32string kSet = U"。，、．！？：；）」』】》〉”’～…";
  return kSet.find(ch) != std::u32string::npos;
}
bool NoBreakAfter(char32_t ch) {
  static const std::u32string kSet = U"（「『【《〈“‘";
  return kSet.find(ch) != std::u32string::npos;
}

// end is exclusive and leaves out the newline or space that ended the line; width is in raster
// pixels.
struct Line {
  size_t begin, end;  // byte offsets
  float width;
};

// Splits text into lines: at newlines, and with wrapping at spaces or beside wide (CJK) characters.
template <class AdvanceFn>
void BreakLines(std::string_view text, bool wrap, float maxWidth, AdvanceFn advance, std::vector<Line>& lines) {
  lines.clear();
  size_t lineStart = 0, i = 0;
  float width = 0;
  size_t breakAt = std::string_view::npos;  // byte offset where the line may end
  float widthAtBreak = 0;
  // Differs from breakAt at a space: "ab cd" breaks at byte 2 and resumes at 3, so the space
  // belongs to neither line.
  size_t resumeAt = 0;  // where the next line starts when breaking at breakAt
  char32_t prev = 0;
  size_t olderBreak = std::string_view::npos, olderResume = 0;  // the candidate before the latest
  float olderWidth = 0;
  auto candidate = [&](size_t at, float w, size_t resume) {
    olderBreak = breakAt;
    olderWidth = widthAtBreak;
    olderResume = resumeAt;
    breakAt = at;
    widthAtBreak = w;
    resumeAt = resume;
  };
  while (i < text.size()) {
    size_t here = i;
    char32_t ch = NextCodepoint(text, i);
    if (ch == U'\n') {
      lines.push_back({lineStart, here, width});
      lineStart = i;
      width = 0;
      breakAt = olderBreak = std::string_view::npos;
      continue;
    }
    if (ch == U'\r') continue;
    // The break recorded after the previous character would put this closing mark at a line start.
    // In "中文。" the break at byte 6 is withdrawn and the one at 3 returns, so 文 moves down with the
    // mark.
    if (NoBreakBefore(ch) && breakAt == here) {
      breakAt = olderBreak;
      widthAtBreak = olderWidth;
      resumeAt = olderResume;
    }
    float a = advance(ch);
    // here > lineStart keeps at least one character on each line, however narrow the area. A space
    // never forces a wrap; it may hang over the edge.
    if (wrap && here > lineStart && width + a > maxWidth && ch != U' ') {
      if (breakAt != std::string_view::npos && breakAt > lineStart) {
        lines.push_back({lineStart, breakAt, widthAtBreak});
        lineStart = resumeAt;
        // Width of what moved to the new line.
        width = 0;
        size_t j = lineStart;
        while (j < here) width += advance(NextCodepoint(text, j));
      } else {
        // No break lies within the line, so an overlong word is cut before the character that does
        // not fit.
        lines.push_back({lineStart, here, width});
        lineStart = here;
        width = 0;
      }
      // The old candidates lie behind the new line's start and must not be used again.
      breakAt = olderBreak = std::string_view::npos;
    }
    if (IsWide(ch) && here > lineStart && !NoBreakBefore(ch) && !NoBreakAfter(prev)) candidate(here, width, here);
    width += a;
    if (ch == U' ')
      candidate(here, width - a, i);
    else if (IsWide(ch) && !NoBreakAfter(ch))
      candidate(i, width, i);
    prev = ch;
  }
  // Pushed even when empty, so there is always at least one line and the callers' lines.size() - 1
  // cannot wrap around.
  lines.push_back({lineStart, text.size(), width});
}

}  // namespace

// i must be below s.size(). Each call moves it forward by at least one byte, so decoding loops end
// even on malformed text.
char32_t NextCodepoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload bits. For E4 B8 AD, extra is 2 and the mask 0x0F: 0x4,
  // then 0x138, then 0x4E2D.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char cc = byte(i + static_cast<size_t>(k));
    if ((cc & 0xC0) != 0x80) {
      // Stops at the offending byte instead of skipping it, since it may begin a valid character.
      i += static_cast<size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

void Fonts::SetRasterizer(std::shared_ptr<GlyphRasterizer> rasterizer) {
  FontState& s = S();
  // Must be read before the move below, which leaves the pointer null.
  s.real = rasterizer != nullptr;
  s.rasterizer = rasterizer ? std::move(rasterizer) : std::make_shared<BoxRasterizer>();
  s.faces.clear();
  s.pages.clear();
  s.shelfX = s.shelfY = s.shelfHeight = 0;
  // Placed glyphs hold raw pointers to the pages just released; the new number tells their owners
  // to lay out again.
  ++s.generation;
}

uint64_t Fonts::Generation() { return S().generation; }

GlyphRasterizer& Fonts::Rasterizer() { return *S().rasterizer; }
bool Fonts::HasRealRasterizer() { return S().real; }
size_t Fonts::PageCount() { return S().pages.size(); }

Vec2 Fonts::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
  if (text.empty() || style.fontSize <= 0) return {0, 0};
  const std::string& font = FontName(style);
  int px = std::clamp(style.fontSize, 1, kMaxPixelSize);
  float scale = static_cast<float>(style.fontSize) / static_cast<float>(px);
  Face& face = FaceFor(font, px);
  static thread_local std::vector<Line> lines;
  BreakLines(text, wrapWidth > 0, wrapWidth / scale,
             [&](char32_t ch) { return AdvanceFor(font, px, face, ch); }, lines);
  float w = 0;
  for (auto& l : lines) w = std::max(w, l.width);
  const FaceMetrics& m = face.metrics;
  // One full line plus a step for each further one: ascent 16, descent 4, line height 23 and three
  // lines give 20 + 46 = 66.
  float h = (m.ascent + m.descent) + static_cast<float>(lines.size() - 1) * m.lineHeight * style.lineSpacing;
  return {w * scale, h * scale};
}

void Fonts::Layout(std::string_view text, const TextStyle& style, Rect area, float pixelsPerUnit,
                   std::vector<PlacedGlyph>& out) {
  out.clear();
  if (text.empty() || style.fontSize <= 0) return;
  const std::string& font = FontName(style);
  // Written as a negated comparison so that NaN is caught along with zero and negative values.
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1;
  // Font size 14 at 2 pixels per unit rasterises at 28, and scale 0.5 brings the metrics back to
  // units.
  int px = std::clamp(static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)), 1, kMaxPixelSize);
  float scale = static_cast<float>(style.fontSize) / static_cast<float>(px);  // units per raster pixel
  Face& face = FaceFor(font, px);
  static thread_local std::vector<Line> lines;
  BreakLines(text, style.wrap, area.width / scale, [&](char32_t ch) { return GlyphFor(font, px, face, ch).advance; },
             lines);
  const FaceMetrics& m = face.metrics;
  float lineStep = m.lineHeight * style.lineSpacing * scale;
  float blockHeight = (m.ascent + m.descent) * scale + static_cast<float>(lines.size() - 1) * lineStep;
  // The anchors form a 3 x 3 grid in enum order: MiddleRight is 5, so column 2 and row 1.
  int column = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
  float top = area.y + area.height;
  if (row == 1) top -= (area.height - blockHeight) * 0.5f;
  if (row == 2) top = area.y + blockHeight;
  float baseline = top - m.ascent * scale;
  for (size_t li = 0; li < lines.size(); ++li, baseline -= lineStep) {
    // The first line is kept even in an area too low for it, and the small tolerance absorbs
    // rounding.
    if (style.truncate && li > 0 && baseline < area.y - 0.01f) break;
    const Line& l = lines[li];
    float lw = l.width * scale;
    float x = area.x;
    if (column == 1) x += (area.width - lw) * 0.5f;
    if (column == 2) x += area.width - lw;
    size_t i = l.begin;
    while (i < l.end) {
      char32_t ch = NextCodepoint(text, i);
      if (ch == U'\r') continue;
      const CachedGlyph& g = GlyphFor(font, px, face, ch);
      if (g.page)
        out.push_back({{x + g.box.x * scale, baseline + g.box.y * scale, g.box.width * scale, g.box.height * scale},
                       g.uv,
                       g.page});
      x += g.advance * scale;
    }
  }
}

}  // namespace engine
