/*
 * Fits a panel around the banner and, on very long screens, a notch. OnCreated records the
 * designed size and position; UpdateLayout works from that record on the first frame and on each
 * "UpdateHeight" event received while enabled.
 */
#include "src/publishing/ViewDisplayWithADBanner.h"

#include "engine/render/Screen.h"
#include "src/publishing/MyADBannerManager.h"

void ViewDisplayWithADBanner::NotchAllowance(Vec2& size, Vec2& pos, bool shiftDown) {
  if (!IsBangScreen()) return;
  // In portrait a height of 2000 becomes 1936.
  if (Screen::Height() > Screen::Width()) {
    size.y -= 64;
    if (shiftDown) pos.y -= 32;
  } else {
    size.x -= 128;
  }
}

bool ViewDisplayWithADBanner::IsBangScreen() {
  // Avoids dividing by zero. A 1080 by 2400 screen gives 0.45 and counts as long; exactly 2 or 0.5
  // does not.
  if (Screen::Height() <= 0) return false;
  const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  return ratio > 2 || ratio < 0.5f;
}

void ViewDisplayWithADBanner::OnCreated() {
  if (UIRect* r = GetObject()->GetRect()) {
    sizeOld = r->SizeDelta();
    anPosOld = r->AnchoredPosition();
  }
}

void ViewDisplayWithADBanner::UpdateLayout() {
  UIRect* r = GetObject()->GetRect();
  if (!r) return;
  const int a = MyADBannerManager::Instance()->GetBannerWithOtherHeight();
  const int half = a / 2;
  // Starting from the recorded values keeps repeated updates from shrinking the panel further each
  // time.
  Vec2 size = sizeOld;
  Vec2 pos = anPosOld;
  // For a banner height of 100, both flags take 100 off the height and raise the panel by 50;
  // changeTop alone takes off 50 and raises it by 50; changeBottom alone takes off 50 and lowers
  // it by 50. With neither, the method returns before the notch allowance too.
  if (changeTop) {
    pos.y += static_cast<float>(half);
    size.y -= static_cast<float>(changeBottom ? a : half);
  } else if (changeBottom) {
    pos.y -= static_cast<float>(half);
    size.y -= static_cast<float>(half);
  } else {
    return;
  }
  NotchAllowance(size, pos, true);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(pos);
}

void ViewDisplayWithADBanner::OnEnabled() { EventBus::AddListener<MyADEvent>(this); }
void ViewDisplayWithADBanner::OnDisabled() { EventBus::RemoveListener<MyADEvent>(this); }

void ViewDisplayWithADBanner::OnEvent(const MyADEvent& e) {
  if (e.EventName == "UpdateHeight") UpdateLayout();
}

void ViewDisplayWithADBanner::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ViewDisplayWithADBanner>("ViewDisplayWithADBanner")
      .Field("changeV", &ViewDisplayWithADBanner::changeV)
      .Field("changeH", &ViewDisplayWithADBanner::changeH)
      .Field("changeTop", &ViewDisplayWithADBanner::changeTop)
      .Field("changeBottom", &ViewDisplayWithADBanner::changeBottom);
}
