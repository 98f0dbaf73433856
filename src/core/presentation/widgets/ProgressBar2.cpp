/*
 * Drives a fill image and a head marker instead of the base bar's slider, while the display, the
 * effects and the shown flag stay with ProgressBar. UpdateValue moves both with the same value and
 * duration, and skips whichever is not set. The fill's tween belongs to the display, the head's to
 * this class.
 */
#include "src/core/presentation/widgets/ProgressBar2.h"

#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Image.h"
#include "src/core/LimitExec.h"
#include "src/core/presentation/widgets/ProgressBarDisplay.h"

// The head goes back on every call, but the fill is emptied only when Show reports that the bar
// was hidden before.
void ProgressBar2::ShowWithZero() {
  if (headImg && headImgStartPos) {
    headTween_.Kill(false);
    headImg->SetPosition(headImgStartPos->Position());
  }
  if (Show() && display) display->UpdateValue(0, 0);
}

void ProgressBar2::UpdateValue(float value, float duration) {
  if (display) display->UpdateValue(value, duration);
  if (headImg && headImgStartPos && headImgEndPos) {
    headImg->SetParent(headImgEndPos.Get(), true);
    Vec3 start = headImgStartPos->Position();
    Vec3 end = headImgEndPos->Position();
    // Like the fill: a newer move replaces the one still running.
    headTween_.Kill(false);
    // Measured from the two marks, not from where the head stands: marks at x 100 and 300 with
    // value 0.25 give 150.
    headTween_ = Tweens::Move(headImg.Get(), start + (end - start) * value, duration);
  }
  // A change that comes too soon is dropped, not queued.
  if (LimitExec::Instance()->IsUsable("UpdateValue", 0.5f, this)) valueChangeEvent.Invoke();
}

void ProgressBar2::Hide(bool check) {
  ProgressBar::Hide(check);
  // The base stops its own tweener only; the fill's tween is reached through the image, even when
  // the bar was already hidden.
  if (display && display->fill) Tweens::Kill(display->fill.Get());
}

void ProgressBar2::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ProgressBar2, ProgressBar>("ProgressBar2")
      .Field("display", &ProgressBar2::display)
      .Field("headImg", &ProgressBar2::headImg)
      .Field("headImgStartPos", &ProgressBar2::headImgStartPos)
      .Field("headImgEndPos", &ProgressBar2::headImgEndPos)
      .Field("valueChangeEvent", &ProgressBar2::valueChangeEvent);
}
