/*
 * Plays a clock animation in two stages: the display is shown if it was hidden, then both hands
 * rotate together while ticks are queued for the same span. The time spent on showing is taken out
 * of the turn, so the whole lasts duration either way. Without a ViewItemDisplay an error is
 * logged and the hands turn at once.
 */
#include "src/core/presentation/widgets/ClockCtrl.h"

#include <cmath>

#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

ViewItemDisplay* ClockCtrl::Display() {
  ViewItemDisplay* d = GetObject()->GetComponent<ViewItemDisplay>();
  if (!d) Log::Error("ClockCtrl: no ViewItemDisplay on " + Name());
  return d;
}

void ClockCtrl::Show() {
  ViewItemDisplay* d = Display();
  if (d && !d->isShowing()) d->Show();
}

void ClockCtrl::Hide() {
  if (ViewItemDisplay* d = Display()) d->Hide();
}

void ClockCtrl::Play() { Play(nullptr); }

void ClockCtrl::Play(std::function<void()> finAction) {
  ViewItemDisplay* d = Display();
  float wait = 0;
  if (d && !d->isShowing()) {
    d->Show();
    wait = 0.8f;
  }
  const float turn = duration - wait;
  MySuperInvoke::Run(this, wait, [this, turn, fin = std::move(finAction)] {
    // Both hands turn for the same time, so the callback hangs on the first one only.
    MyUGUI::Rotate(rotate1.Get(), angle1, turn).OnComplete(this, [fin] {
      if (fin) fin();
    });
    MyUGUI::Rotate(rotate2.Get(), angle2, turn);
    // With duration 3, a hidden clock leaves a turn of 2.2 s and 4 ticks, at 0, 0.5, 1 and 1.5 s;
    // a shown one gets 6.
    const int ticks = static_cast<int>(std::lround(turn * 2));
    for (int i = 0; i < ticks; ++i) MyPlaySound::Play("钟表", 0.5f * static_cast<float>(i));
  });
}

void ClockCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<ClockCtrl>("ClockCtrl")
      .Field("rotate1", &ClockCtrl::rotate1)
      .Field("angle1", &ClockCtrl::angle1)
      .Field("rotate2", &ClockCtrl::rotate2)
      .Field("angle2", &ClockCtrl::angle2)
      .Field("duration", &ClockCtrl::duration)
      .Method("Play", static_cast<void (ClockCtrl::*)()>(&ClockCtrl::Play))
      .Method("Show", &ClockCtrl::Show)
      .Method("Hide", &ClockCtrl::Hide);
}
