/*
 * Sets an image's fill amount, at once or through a tween whose handle is kept so that the next
 * update can stop it.
 */
#include "src/core/presentation/widgets/ProgressBarDisplay.h"

#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Image.h"

void ProgressBarDisplay::UpdateValue(float to, float time) {
  // Otherwise an older fill still running would overwrite this one.
  fillTween_.Kill(false);
  if (!fill) return;
  // ProgressBar2 passes 0 here to empty the bar as it shows, with no tween involved.
  if (time != 0)
    fillTween_ = Tweens::FillAmount(fill.Get(), to, time).SetEase(Ease::Linear);
  else
    fill->SetFillAmount(to);
}

void ProgressBarDisplay::Set0() {
  // Kills by target, so tweens on the image that fillTween_ does not hold stop too.
  if (fill) Tweens::Kill(fill.Get());
}

void ProgressBarDisplay::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ProgressBarDisplay>("ProgressBarDisplay")
      .Field("fill", &ProgressBarDisplay::fill)
      .Field("value", &ProgressBarDisplay::value)
      .Method("Set0", &ProgressBarDisplay::Set0)
      .Method("Play", &ProgressBarDisplay::Play);
}
