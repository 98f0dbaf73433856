#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A text in a rectangle. Rich-text tags are not interpreted: they show as written.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string_view s) { text_ = std::string(s); }

  std::string font;  // a font family name; empty: the default (CJK capable) font
  int fontSize = 14;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool supportRichText = false;

  // Width of the longest line unwrapped, and the height when wrapped at the rectangle's width.
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  void DrawUI(RenderContext& ctx, Color color) override;

  static void Register();

 private:
  TextStyle Style() const;
  std::string text_;
  // The last layout, kept while nothing it depends on changes.
  std::vector<PlacedGlyph> glyphs_;
  std::string laidText_;
  TextStyle laidStyle_;
  Rect laidArea_;
  float laidPixels_ = -1;
  uint64_t laidGeneration_ = 0;
  std::vector<DrawVertex> vertices_;
};

}  // namespace engine
