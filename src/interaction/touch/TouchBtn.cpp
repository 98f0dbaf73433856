/*
 * Fills a value from 0 while the press that started it stays down. The pointer-down listener added
 * on the first frame sets the hold going, and each later frame adds to the value or, once the
 * finger is up, stops and shows the hint.
 */
#include "src/interaction/touch/TouchBtn.h"

#include "engine/time/Clock.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/PointerDown.h"
#include "src/interaction/guides/Guide.h"

void TouchBtn::OnFirstFrame() {
  if (auto* down = MethodExtensionForEngine::GetOrAddComponent<PointerDown>(GetObject()))
    down->trigger.AddListener([this] {
      isPlaying = true;
      finger_.Take();
    }, this);
}

void TouchBtn::TapHint() {
  Guide* guide = Guide::Instance();
  if (!guide) {
    if (!warnedNoGuide_) Log::Warning("TouchBtn: no Guide in the scene, hint skipped on " + Name());
    warnedNoGuide_ = true;
    return;
  }
  guide->CreateAt(GetTransform());
}

void TouchBtn::Play() { TapHint(); }

void TouchBtn::OnFrame() {
  if (value >= 1 || !isPlaying) return;
  if (!finger_.Held()) {
    isPlaying = false;
    TapHint();
    return;
  }
  // With touchTime 3, a frame of 0.03 s adds 0.01. Release does not reset the value, so the next
  // press carries on from it.
  value += Clock::DeltaTime() / touchTime;
  valueChangeEvent.Invoke(value);
}

void TouchBtn::Register() {
  TypeRegistry::Get()
      .ComponentType<TouchBtn>("TouchBtn")
      .Field("touchTime", &TouchBtn::touchTime)
      .Field("valueChangeEvent", &TouchBtn::valueChangeEvent)
      .Field("finEvent", &TouchBtn::finEvent)
      .Method("Play", &TouchBtn::Play)
      .Method("Finish", &TouchBtn::Finish);
}
