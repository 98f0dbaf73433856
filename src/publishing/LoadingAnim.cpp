#include "src/publishing/LoadingAnim.h"

#include "engine/time/Clock.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"

namespace {
constexpr float kFade = 0.5f;

CanvasGroup* GroupOf(SceneObject* o) { return o ? o->GetOrAddComponent<CanvasGroup>() : nullptr; }
}  // namespace

void LoadingAnim::Play() {
  animStartTime = Clock::Time();
  isPlaying = true;
}

void LoadingAnim::Stop() {
  if (progressBar) GroupOf(progressBar->GetObject())->SetAlpha(0);
  if (valueTxt) GroupOf(valueTxt->GetObject())->SetAlpha(0);
  isPlaying = false;
}

void LoadingAnim::Hide() {
  CanvasGroup* g = GroupOf(GetObject());
  g->blocksRaycasts = false;
  Tweens::Kill(g);
  Tweens::Fade(g, 0, kFade);
}

void LoadingAnim::HideImmediately() {
  CanvasGroup* g = GroupOf(GetObject());
  g->blocksRaycasts = false;
  Tweens::Kill(g);
  g->SetAlpha(0);
}

void LoadingAnim::Finish() {
  CanvasGroup* g = GroupOf(GetObject());
  g->blocksRaycasts = false;
  Tweens::Kill(g);
  Ref<LoadingAnim> self(this);
  Tweens::Fade(g, 0, kFade).OnComplete(this, [self] {
    if (LoadingAnim* a = self.Get()) a->finEvent.Invoke();
  });
}
