/*
 * Ties a view's panel fields to the PrivacyText functions: opening, then either PutText or Failed.
 * The view is passed along as the owner of the listeners and the delayed call.
 */
#include "src/publishing/PrivacyTextPanel.h"

#include "src/core/MySuperInvoke.h"
#include "src/publishing/PrivacyText.h"

void PrivacyTextPanel::WireButtons(Component* view, std::function<void()> open, std::function<void()> close) {
  if (showBtn) showBtn->onClick.AddListener(std::move(open), view);
  if (closeBtn) closeBtn->onClick.AddListener(std::move(close), view);
}

void PrivacyTextPanel::Opening() { PrivacyText::Opening(txt.Get(), waitImage.Get(), failNote.Get()); }

void PrivacyTextPanel::Failed() { PrivacyText::Failed(waitImage.Get(), failNote.Get()); }

void PrivacyTextPanel::PutText(Component* view, const std::string& shown, float fitDelay) {
  if (waitImage) waitImage->SetActive(false);
  if (failNote) failNote->SetActive(false);
  PrivacyText::Layout(txt.Get(), root.Get(), scrollView.Get(), isHorizontal, shown);
  // The refs are read when the delay ends, so objects gone by then arrive as null and are skipped.
  MySuperInvoke::Run(view, fitDelay, [this] { PrivacyText::FitContent(txt.Get(), content.Get(), scrollbar.Get()); });
}
