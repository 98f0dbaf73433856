#include "src/publishing/NativeContinueBtn.h"

#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"

namespace {
constexpr float kMove = 70;
constexpr float kMoveTime = 0.6f;
constexpr float kPause = 0.72f;
}  // namespace

void NativeContinueBtn::OnCreated() {
  if (image) image->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
}

void NativeContinueBtn::OnEnabled() { StartRoutine(Slide(), "Slide"); }

void NativeContinueBtn::OnDisabled() {
  StopRoutine("Slide");
  if (image) Tweens::Kill(image->GetTransform());
}

// Slides 70 to the right over 0.6 s, fading out over the last quarter, then rests.
Routine NativeContinueBtn::Slide() {
  while (true) {
    SceneObject* hint = image.Get();
    UIRect* rect = hint ? hint->GetRect() : nullptr;
    if (!rect) co_return;
    auto* group = hint->GetOrAddComponent<CanvasGroup>();
    Tweens::Kill(group);
    Tweens::Kill(rect);
    rect->SetLocalPosition({0, 0, 0});
    group->SetAlpha(1);
    const Vec2 to = rect->AnchoredPosition() + Vec2{kMove, 0};
    Tweens::AnchorMove(rect, to, kMoveTime).SetEase(Ease::Linear);
    Tweens::Fade(group, 0, kMoveTime * 0.25f).SetDelay(kMoveTime * 0.75f);
    co_await Seconds(kPause);
  }
}
