#pragma once
#include <string>
#include <string_view>

#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "src/core/EngineUse.h"

// The privacy texts of the studio's servers, made plain, and the layout of the views showing them.
namespace PrivacyText {

// Every "<" up to the next ">" removed; an unclosed "<" keeps the rest. One pass.
std::string StripTags(std::string_view text);
// Every "&" up to the next ";" removed; an unclosed "&" keeps the rest. One pass.
std::string StripEntities(std::string_view text);
// The overseas text: paragraph marks and the two blank entities, then every tag and entity.
std::string CleanOverseas(std::string_view text);
// The domestic text: one line per piece between "<br>", "<br/>" and "</p>" (empty pieces dropped),
// blanks and "&nbsp;" as no-break spaces, tags removed.
std::string CleanDomestic(std::string_view text);

// Fits the scroll view and the text to a landscape root, sets the text (markup shown as written).
void Layout(Text* txt, UIRect* root, UIRect* scrollView, bool isHorizontal, const std::string& text);
// The content rectangle fitted to the text, the scrollbar at the top.
void FitContent(Text* txt, UIRect* content, Scrollbar* scrollbar);
// A view opening: the waiting image while no text is shown yet, no failure note.
void Opening(Text* txt, SceneObject* waitImage, SceneObject* failNote);
// No text came: the failure note instead of the waiting image, which would wait for ever.
void Failed(SceneObject* waitImage, SceneObject* failNote);

}  // namespace PrivacyText
