/*
 * Turns single characters into metrics and coverage bitmaps. A query goes from font name to file,
 * from file and pixel size to an open font, and then, when a character is asked for, to whichever
 * of the named font and the fallback has it. Create must find the fallback first, since the later
 * steps lean on it. Both lookups remember failures as well: an unmatched name as the fallback
 * file, a font that does not open as null.
 */
#include "engine/render/sdl/TtfRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <tuple>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Fontconfig answers with the nearest font it has, so success does not mean that the asked name
// exists. Both outputs are written only on success.
bool Match(const char* query, std::string& path, int& index) {
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(query));
  if (!pat) return false;
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* m = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!m) return false;
  FcChar8* file = nullptr;
  bool ok = FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file;
  if (ok) {
    // The string belongs to the pattern, so it is copied before the pattern is destroyed.
    path = reinterpret_cast<const char*>(file);
    index = 0;
    FcPatternGetInteger(m, FC_INDEX, 0, &index);
  }
  FcPatternDestroy(m);
  return ok;
}

}  // namespace

TtfRasterizer::~TtfRasterizer() {
  for (auto& [k, f] : open_)
    if (f) TTF_CloseFont(f);
  // The last rasterizer hands fontconfig's caches back.
  FcFini();
}

std::shared_ptr<TtfRasterizer> TtfRasterizer::Create() {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Warning(std::string("Fonts: SDL_ttf does not start: ") + TTF_GetError());
    return nullptr;
  }
  if (!FcInit()) {
    Log::Warning("Fonts: fontconfig does not start");
    return nullptr;
  }
  std::shared_ptr<TtfRasterizer> r(new TtfRasterizer());
  if (!Match(":lang=zh-cn", r->fallback_.path, r->fallback_.index) &&
      !Match(Fonts::kDefaultFont, r->fallback_.path, r->fallback_.index)) {
    Log::Warning("Fonts: no font found through fontconfig");
    return nullptr;
  }
  return r;
}

// The pointer stays good while other names are added, because a std::map does not move its entries
// and nothing here erases them.
const TtfRasterizer::FontFile* TtfRasterizer::Resolve(const std::string& name) {
  auto it = files_.find(name);
  if (it != files_.end()) return &it->second;
  FontFile f;
  if (!Match(name.c_str(), f.path, f.index)) f = fallback_;
  return &(files_[name] = f);
}

// The size is part of the key because a TTF_Font is opened at one size. A null is kept too, so a
// file that does not open is tried and logged once per size.
TTF_Font* TtfRasterizer::Open(const FontFile& file, int px) {
  auto key = std::make_tuple(file.path, file.index, px);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(file.path.c_str(), px, file.index);
  if (!f) Log::Warning("Fonts: cannot open " + file.path + ": " + TTF_GetError());
  open_[key] = f;
  return f;
}

// Null means neither font has the character, which lets callers answer false instead of drawing
// the font's missing-glyph box.
TTF_Font* TtfRasterizer::Pick(const std::string& font, int px, char32_t ch) {
  const FontFile* file = Resolve(font);
  TTF_Font* f = Open(*file, px);
  if (f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(ch))) return f;
  TTF_Font* fb = Open(fallback_, px);
  if (fb && TTF_GlyphIsProvided32(fb, static_cast<Uint32>(ch))) return fb;
  return nullptr;
}

// The fallback serves here only when the named font does not open, so a line's metrics do not
// depend on its characters.
bool TtfRasterizer::Metrics(const std::string& font, int px, FaceMetrics& out) {
  TTF_Font* f = Open(*Resolve(font), px);
  if (!f) f = Open(fallback_, px);
  if (!f) return false;
  out.ascent = static_cast<float>(TTF_FontAscent(f));
  // SDL_ttf gives the descent as a negative number below the baseline: -5 becomes 5.
  out.descent = static_cast<float>(-TTF_FontDescent(f));
  out.lineHeight = static_cast<float>(TTF_FontLineSkip(f));
  return true;
}

bool TtfRasterizer::Advance(const std::string& font, int px, char32_t ch, float& advance) {
  TTF_Font* f = Pick(font, px, ch);
  if (!f) return false;
  int minx, maxx, miny, maxy, adv;
  if (TTF_GlyphMetrics32(f, static_cast<Uint32>(ch), &minx, &maxx, &miny, &maxy, &adv) != 0) return false;
  advance = static_cast<float>(adv);
  return true;
}

// True with an empty coverage means there is an advance but nothing to draw. False means no font
// has the character or its metrics cannot be read.
bool TtfRasterizer::Render(const std::string& font, int px, char32_t ch, GlyphImage& out) {
  out = {};
  TTF_Font* f = Pick(font, px, ch);
  if (!f) return false;
  int minx, maxx, miny, maxy, adv;
  if (TTF_GlyphMetrics32(f, static_cast<Uint32>(ch), &minx, &maxx, &miny, &maxy, &adv) != 0) return false;
  out.advance = static_cast<float>(adv);
  if (ch == U' ' || ch == U'\t' || ch == 0x3000 || maxx <= minx) return true;
  SDL_Surface* s = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(ch), SDL_Color{255, 255, 255, 255});
  if (!s) return true;
  // This format puts alpha in the top byte of each pixel, which the shift by 24 in alphaAt relies
  // on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!rgba) return true;
  SDL_LockSurface(rgba);
  // Crop to the inked part; the surface's top row is the line's top, its left the pen (or the overhang).
  int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
  auto alphaAt = [&](int x, int y) {
    auto* row = static_cast<const Uint32*>(static_cast<const void*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch));
    return static_cast<uint8_t>(row[x] >> 24);
  };
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 >= x0 && y1 >= y0) {
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    // With minx 3 the ink starts at x0 = 3, so left is 3; with minx -2 the surface starts at the
    // overhang, so x0 = 0 gives -2. For top, an ascent of 20 with the first inked row at 5 gives
    // 15.
    out.left = std::min(0, minx) + x0;
    out.top = TTF_FontAscent(f) - y0;
    out.coverage.resize(static_cast<size_t>(out.width * out.height));
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        out.coverage[static_cast<size_t>(y * out.width + x)] = alphaAt(x0 + x, y0 + y);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace engine
