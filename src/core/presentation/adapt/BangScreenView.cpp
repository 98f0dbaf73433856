/*
 * Keeps one view per run and lays out its line and notch strip. The first copy records itself in
 * CoreState and makes its root survive scene changes; a later copy marks itself as a duplicate and
 * has its root destroyed. The kept view is laid out on its first frame and again on each
 * "UpdateHeight" event while it is enabled. UpdateWidth is the sideways counterpart and is reached
 * by its registered name.
 */
#include "src/core/presentation/adapt/BangScreenView.h"

#include "engine/render/Screen.h"
#include "src/core/CoreState.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/adapt/ScreenNotch.h"

namespace {
Ref<BangScreenView>& Kept() { return CoreState::Get().keptBangScreenView; }
}  // namespace

void BangScreenView::OnCreated() {
  if (BangScreenView* other = Kept().Get(); other && other != this) {
    // The flag is set before the destroy request because OnEnabled and OnFirstFrame test it: the
    // copy must neither listen for events nor make its own root persistent.
    duplicate_ = true;
    Log::Info("BangScreenView: one is kept already; this copy goes");
    Destroy(GetTransform()->Root()->GetObject());
    return;
  }
  Kept().Reset(this);
}

void BangScreenView::OnEnabled() {
  if (!duplicate_) EventBus::AddListener<MyADEvent>(this);
}

void BangScreenView::OnDisabled() { EventBus::RemoveListener<MyADEvent>(this); }

void BangScreenView::OnFirstFrame() {
  if (duplicate_) return;
  KeepAcrossScenes(GetTransform()->Root()->GetObject());
  // A view that is not vertical is shown or hidden here and keeps its authored place; UpdateHeight
  // returns at once for it.
  if (!isVertical) {
    MyUGUI::FadeImmediate(GetTransform(), IsBangScreen() ? 1.0f : 0.0f);
    return;
  }
  UpdateHeight();
}

bool BangScreenView::IsBangScreen() const { return IsNotchedScreen(); }

void BangScreenView::OnMMEvent(const MyADEvent& e) {
  if (e.EventName == "UpdateHeight") UpdateHeight();
}

void BangScreenView::UpdateHeight() {
  if (!isVertical) return;
  // Orientation and pixel size must both say upright, besides the notch rule, before the strip is
  // given any height.
  const bool bar = Screen::Orientation() == ScreenOrientation::Portrait && IsBangScreen() &&
                   Screen::Height() > Screen::Width();
  const float b = bar ? kBar : 0;
  MyUGUI::FadeImmediate(GetTransform(), bar ? 1.0f : 0.0f);
  // Example with lineHeight 10 and the bar on: the view sits at y = -5 - 64 = -69, and the strip,
  // 64 high, at 5 + 32 = 37 from it. With centred pivots the strip covers 0 to -64 below the top
  // edge and the line -64 to -74. Without the bar the strip has height 0.
  const int h = lineHeight / 2;
  if (UIRect* r = GetObject()->EnsureRect()) {
    // Anchoring to both top corners makes the offset below count down from the top edge.
    r->SetAnchors({0, 1}, {1, 1});
    r->SetAnchoredPosition({0, -static_cast<float>(h) - b});
  }
  // The view itself is already placed by now; a missing BGImg skips just the strip.
  UIRect* bg = BGImg.Get();
  if (!bg) {
    Log::Warning("BangScreenView: no BGImg on " + Name());
    return;
  }
  bg->SetSizeDelta({bg->SizeDelta().x, b});
  bg->SetAnchoredPosition({0, static_cast<float>(lineHeight) * 0.5f + b / 2});
}

// The same sums along x, with two differences: isVertical is not checked, and the anchors stay as
// they are, so the offset counts from the authored ones.
void BangScreenView::UpdateWidth() {
  const ScreenOrientation o = Screen::Orientation();
  const bool landscape = o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
  const bool bar = landscape && IsBangScreen() && Screen::Width() > Screen::Height();
  const float b = bar ? kBar : 0;
  MyUGUI::FadeImmediate(GetTransform(), bar ? 1.0f : 0.0f);
  const int h = lineHeight / 2;
  if (UIRect* r = GetObject()->EnsureRect()) r->SetAnchoredPosition({-static_cast<float>(h) - b, 0});
  UIRect* bg = BGImg.Get();
  if (!bg) {
    Log::Warning("BangScreenView: no BGImg on " + Name());
    return;
  }
  bg->SetSizeDelta({b, bg->SizeDelta().y});
  bg->SetAnchoredPosition({static_cast<float>(lineHeight) * 0.5f + b / 2, 0});
}

void BangScreenView::Register() {
  using B = BangScreenView;
  TypeRegistry::Get()
      .ComponentType<B>("BangScreenView")
      .Field("BGImg", &B::BGImg)
      .Field("isVertical", &B::isVertical)
      .Field("lineHeight", &B::lineHeight)
      .Method("UpdateHeight", &B::UpdateHeight)
      .Method("UpdateWidth", &B::UpdateWidth);
}
