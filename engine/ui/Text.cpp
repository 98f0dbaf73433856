/*
 * Lays out a string inside its rectangle and draws it as textured triangles. DrawUI compares the
 * inputs of the last layout with the current ones and calls Fonts::Layout only on a difference.
 * Positions and colour are applied on each draw, so moving or recolouring the text needs no new
 * layout. Style supplies the settings for both measuring and drawing, which keeps the two
 * consistent.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {
TextStyle Text::Style() const {
  TextStyle s;
  s.font = font;
  s.fontSize = fontSize;
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  return s;
}

// A wrap width of 0 measures the text unwrapped.
float Text::PreferredWidth() const { return Fonts::Measure(text_, Style(), 0).x; }

float Text::PreferredHeight() const {
  UIRect* r = GetRect();
  TextStyle s = Style();
  // Without a rectangle, or with one of no width, the height is measured unwrapped too.
  float wrap = s.wrap && r ? r->Width() : 0;
  return Fonts::Measure(text_, s, wrap > 0 ? wrap : 0).y;
}

void Text::DrawUI(RenderContext& ctx, Color color) {
  UIRect* r = GetRect();
  if (!r || text_.empty()) return;
  Rect area = r->GetRect();
  // Raster size follows the on-screen size, in steps, so glyphs stay sharp without relayout every frame.
  float ppu = ctx.ScreenLength(r->TransformPoint({0, 0, 0}), r->TransformPoint({0, 1, 0}));
  // Rounds to steps of 1/32: 1.01 becomes 1.0 and 1.02 becomes 1.03125, so tiny scale changes
  // mostly keep the layout.
  ppu = std::round(ppu * 32.0f) / 32.0f;
  const TextStyle& was = laidStyle_;
  // Compared field by field, without building a TextStyle and copying the font name on each draw.
  // A setting added to Style must be added here as well, or changing it would leave old glyphs
  // showing.
  bool sameStyle = was.font == font && was.fontSize == fontSize && was.lineSpacing == lineSpacing &&
                   was.alignment == alignment && was.wrap == (horizontalOverflow == HorizontalWrapMode::Wrap) &&
                   was.truncate == (verticalOverflow == VerticalWrapMode::Truncate);
  if (laidPixels_ != ppu || !(laidArea_ == area) || laidText_ != text_ || !sameStyle ||
      laidGeneration_ != Fonts::Generation()) {
    TextStyle style = Style();
    Fonts::Layout(text_, style, area, ppu, glyphs_);
    laidPixels_ = ppu;
    laidArea_ = area;
    laidText_ = text_;
    laidStyle_ = style;
    // Read after Layout, so that a change of generation during that call does not force another
    // layout on the next draw.
    laidGeneration_ = Fonts::Generation();
  }
  size_t i = 0;
  while (i < glyphs_.size()) {
    // Each run of neighbouring glyphs on one page is a single draw call; pages A, A, B, A take
    // three, and the glyph order is kept.
    const Texture* page = glyphs_[i].page;
    vertices_.clear();
    for (; i < glyphs_.size() && glyphs_[i].page == page; ++i) {
      const PlacedGlyph& g = glyphs_[i];
      Rect q = g.rect, t = g.uv;
      DrawVertex bl{r->TransformPoint({q.x, q.y, 0}), {t.x, t.y}, color};
      DrawVertex tl{r->TransformPoint({q.x, q.y + q.height, 0}), {t.x, t.y + t.height}, color};
      DrawVertex tr{r->TransformPoint({q.x + q.width, q.y + q.height, 0}), {t.x + t.width, t.y + t.height}, color};
      DrawVertex br{r->TransformPoint({q.x + q.width, q.y, 0}), {t.x + t.width, t.y}, color};
      // Two triangles sharing the diagonal from bottom left to top right, six vertices per glyph.
      vertices_.insert(vertices_.end(), {bl, tl, tr, bl, tr, br});
    }
    ctx.DrawTriangles(page, vertices_.data(), vertices_.size());
  }
}

void Text::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<TextAnchor>("TextAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                                        {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6},
                                        {"LowerCenter", 7}, {"LowerRight", 8}});
  // These numbers follow the declaration order of the enums, so reordering one means changing its
  // table too.
  r.EnumType<HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
  r.EnumType<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});
  r.ComponentType<Text, Graphic>("Text")
      .Property("text", &Text::GetText, &Text::SetText)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("supportRichText", &Text::supportRichText);
}

}  // namespace engine
