/*
 * Repeats a sliding, fading hint for as long as the component is enabled. OnEnabled starts the
 * routine under a name and OnDisabled stops it by that same name, so the two strings must match.
 */
#include "src/publishing/NativeContinueBtn.h"

#include "engine/tween/Tween.h"
#include "src/core/presentation/anim/MyUGUI.h"

namespace {
constexpr float kMove = 70;
constexpr float kMoveTime = 0.6f;
// Longer than kMoveTime, which leaves a rest of 0.72 - 0.6 = 0.12 s between slides.
constexpr float kPause = 0.72f;
}  // namespace

void NativeContinueBtn::OnCreated() {
  if (image) MyUGUI::FadeImmediate(image.Get(), 0);
}

void NativeContinueBtn::OnEnabled() { StartRoutine(Slide(), "Slide"); }

void NativeContinueBtn::OnDisabled() { StopRoutine("Slide"); }

// Slides 70 to the right over 0.6 s, fading out over the last quarter, then rests.
Routine NativeContinueBtn::Slide() {
  while (true) {
    // Looked up again each round, so the loop ends once the hint is gone.
    SceneObject* hint = image.Get();
    if (!hint) co_return;
    Transform* t = hint->GetTransform();
    // A tween still running would go on moving the hint after the reset below.
    Tweens::Kill(t);
    t->SetLocalPosition({0, 0, 0});
    MyUGUI::FadeImmediate(t, 1);
    MyUGUI::AnchorMoveToWithFade(t, {kMove, 0}, kMoveTime);
    co_await Seconds(kPause);
  }
}

void NativeContinueBtn::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<NativeContinueBtn>("NativeContinueBtn").Field("image", &NativeContinueBtn::image);
}
