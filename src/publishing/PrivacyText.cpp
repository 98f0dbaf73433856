/*
 * Turns HTML-like privacy texts into plain ones and places them in a view. The two Clean functions
 * share the strip helpers but differ in line handling: the overseas one only removes marks, the
 * domestic one also breaks lines. Layout puts the text in, and FitContent then sizes the content
 * from the text's preferred height. Opening and Failed switch the waiting image and the failure
 * note.
 */
#include "src/publishing/PrivacyText.h"

namespace {

constexpr float kLandscapeShare = 0.6623681f;
constexpr const char* kNoBreakSpace = "\xC2\xA0";

// One pass: taking "ab" out of "aabb" leaves "ab", which is not looked at again. The mark must not
// be empty, or the search would never advance.
std::string RemoveAll(std::string text, std::string_view what) {
  std::string out;
  out.reserve(text.size());
  size_t from = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
    out.append(text, from, at - from);
    from = at + what.size();
  }
  out.append(text, from, std::string::npos);
  return out;
}

std::string StripBetween(std::string_view text, char open, char close) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t at = text.find(open, i);
    if (at == std::string_view::npos) break;
    // For "a<b>c" the open sign is at 1 and the close at 3: "a" is kept, i becomes 4 and the tail
    // adds "c".
    const size_t end = text.find(close, at + 1);
    if (end == std::string_view::npos) break;  // unclosed: the rest stays as it is
    out.append(text.substr(i, at - i));
    i = end + 1;
  }
  out.append(text.substr(std::min(i, text.size())));
  return out;
}

}  // namespace

namespace PrivacyText {

std::string StripTags(std::string_view text) { return StripBetween(text, '<', '>'); }
std::string StripEntities(std::string_view text) { return StripBetween(text, '&', ';'); }

std::string CleanOverseas(std::string_view text) {
  std::string s(text);
  for (const char* mark : {"</p>", "<p>", "&nbsp;", "&emsp;"}) s = RemoveAll(std::move(s), mark);
  // Tags go before entities, because a ";" inside a tag's attributes could otherwise close a stray
  // "&" and take the text between with it.
  return StripEntities(StripTags(s));
}

std::string CleanDomestic(std::string_view text) {
  std::string out;
  size_t from = 0;
  // Equality is allowed because a text ending in a mark leaves from at its size; the piece is then
  // empty and the loop ends.
  while (from <= text.size()) {
    size_t cut = std::string_view::npos;
    size_t cutLength = 0;
    for (std::string_view mark : {std::string_view("<br>"), std::string_view("<br/>"), std::string_view("</p>")}) {
      const size_t at = text.find(mark, from);
      // The nearest of the three marks wins, whatever their order in the list.
      if (at != std::string_view::npos && (cut == std::string_view::npos || at < cut)) {
        cut = at;
        cutLength = mark.size();
      }
    }
    std::string piece(text.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from));
    if (!piece.empty()) {
      std::string spaced;
      for (size_t i = 0; i < piece.size();) {
        if (piece[i] == ' ') {
          spaced += kNoBreakSpace;
          ++i;
        } else if (piece.compare(i, 6, "&nbsp;") == 0) {
          spaced += kNoBreakSpace;
          i += 6;
        } else {
          spaced += piece[i++];
        }
      }
      // "<p>a b</p><p>c</p>" gives the pieces "<p>a b", "<p>c" and an empty one, so the result is
      // two lines, "a b" with a no-break space and "c". A piece made only of tags still yields a
      // blank line.
      out += StripTags(spaced);
      out += "\n";
    }
    if (cut == std::string_view::npos) break;
    from = cut + cutLength;
  }
  return out;
}

void Layout(Text* txt, UIRect* root, UIRect* scrollView, bool isHorizontal, const std::string& text) {
  if (isHorizontal && root) {
    // A root 1000 wide gives about 662 for both the scroll view and the text.
    const float width = root->Width() * kLandscapeShare;
    if (scrollView) {
      scrollView->SetSizeWithCurrentAnchors(0, width);
      Log::Info("scrollView:(" + std::to_string(width) + ", " + std::to_string(scrollView->Height()) + ")");
    }
    if (txt && txt->GetObject()->GetRect()) {
      txt->GetObject()->GetRect()->SetSizeWithCurrentAnchors(0, width);
      txt->GetObject()->GetRect()->SetSizeWithCurrentAnchors(1, 100);
    }
  }
  if (!txt) return;
  txt->supportRichText = false;
  txt->SetText(text);
}

void FitContent(Text* txt, UIRect* content, Scrollbar* scrollbar) {
  // The 150 is added room: a preferred height of 1000 makes the content 1150 high.
  if (txt && content) content->SetSizeWithCurrentAnchors(1, txt->PreferredHeight() + 150);
  if (scrollbar) scrollbar->SetValue(1);
}

void Opening(Text* txt, SceneObject* waitImage, SceneObject* failNote) {
  if (failNote) failNote->SetActive(false);
  // A text left from an earlier opening stays in view, so no waiting image covers it.
  if (waitImage) waitImage->SetActive(!txt || txt->GetText().empty());
}

void Failed(SceneObject* waitImage, SceneObject* failNote) {
  Log::Info("获取数据失败");
  if (waitImage) waitImage->SetActive(false);
  if (failNote) failNote->SetActive(true);
}

}  // namespace PrivacyText
