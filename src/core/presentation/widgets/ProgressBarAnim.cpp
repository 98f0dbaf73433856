/*
 * Hooks itself to a ProgressBar2 among its parents on the first frame and answers each of its
 * value reports with Play. Without such a bar nothing is hooked up, and Play runs only when called
 * from elsewhere.
 */
#include "src/core/presentation/widgets/ProgressBarAnim.h"

#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/widgets/ProgressBar2.h"

void ProgressBarAnim::OnFirstFrame() {
  auto* bar = GetObject()->GetComponentInParent<ProgressBar2>(true);
  if (!bar) return;
  bar->valueChangeEvent.AddListener([this] { Play(); }, this);
}

void ProgressBarAnim::Play() {
  Transform* t = GetTransform();
  // The delayed call is tied to the transform and captures only that pointer, not this component.
  MySuperInvoke::Run(t, 0.1f, [t] { MyUGUI::Spring(t, 0.2f); });
}

void ProgressBarAnim::Finish() { finEvent.Invoke(); }

void ProgressBarAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ProgressBarAnim>("ProgressBarAnim")
      .Field("finEvent", &ProgressBarAnim::finEvent)
      .Method("Play", &ProgressBarAnim::Play)
      .Method("Finish", &ProgressBarAnim::Finish);
}
