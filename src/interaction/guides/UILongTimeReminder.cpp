/*
 * A press or click handler and the per-frame check share one timestamp. Both handlers push it
 * forward, and each wobble does too, so an object left alone wobbles again about every five
 * seconds.
 */
#include "src/interaction/guides/UILongTimeReminder.h"

#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"

void UILongTimeReminder::InitInvoke() {
  SceneObject* o = GetObject();
  if (auto* button = o->GetComponent<Button>())
    button->onClick.AddListener([this] { lastReminderTime = static_cast<float>(Clock::Time()); }, this);
  if (auto* down = o->GetComponent<PointerDown>())
    down->trigger.AddListener([this] { lastReminderTime = static_cast<float>(Clock::Time()); }, this);
}

void UILongTimeReminder::OnFrame() {
  float now = static_cast<float>(Clock::Time());
  // With the timestamp at 12, a frame at 17.0 still returns and one at 17.02 wobbles.
  if (now <= lastReminderTime + 5) return;
  MyUGUI::PunchRotation(GetTransform());
  lastReminderTime = now;
}

void UILongTimeReminder::Register() {
  TypeRegistry::Get()
      .ComponentType<UILongTimeReminder>("UILongTimeReminder")
      .Method("InitInvoke", &UILongTimeReminder::InitInvoke);
}
