/*
 * Turns a target into a click step that reacts to pointer down or to a Button, depending on
 * IsPointerDown. Switching the step on attaches one handler that can advance the step and sends
 * clickEvent; the frame update replays the guide after idle time and can fade the target with the
 * manager's playing state. They share lastClickTime, since enabling, clicking and holding all
 * restart the idle count.
 */
#include "src/interaction/steps/ClickOneTime.h"

#include "engine/time/Clock.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/steps/UIInteractiveManager.h"

namespace {
float Now() { return static_cast<float>(Clock::Time()); }
constexpr uint64_t kClickTag = 0xC11C;
}  // namespace

void ClickOneTime::Init() {
  SceneObject* target = This();
  // A white image with alpha 0 gives the target a graphic to receive clicks without changing its
  // look; an existing one is kept.
  if (!target->GetComponent<Image>()) target->AddComponent<Image>()->SetColor(Color{1, 1, 1, 0});
}

// Removal looks only at the component that IsPointerDown selects, so the flag must not change
// while listening. The tag ties removal to this handler.
void ClickOneTime::Listen(bool on) {
  SceneObject* target = This();
  if (IsPointerDown) {
    auto* down = on ? MethodExtensionForEngine::GetOrAddComponent<PointerDown>(target) : target->GetComponent<PointerDown>();
    if (!down) return;
    if (on)
      down->trigger.AddListener([this] { PointerDownEvent(); }, this, kClickTag);
    else
      down->trigger.RemoveListeners(this, kClickTag);
  } else {
    auto* button = on ? MethodExtensionForEngine::GetOrAddComponent<Button>(target) : target->GetComponent<Button>();
    if (!button) return;
    if (on)
      button->onClick.AddListener([this] { PointerDownEvent(); }, this, kClickTag);
    else
      button->onClick.RemoveListeners(this, kClickTag);
  }
}

void ClickOneTime::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  SceneObject* target = This();
  auto* group = target->GetComponent<CanvasGroup>();
  if (value) {
    if (group) group->blocksRaycasts = true;
    lastClickTime = Now();
    Listen(true);
    return;
  }
  if (group) group->blocksRaycasts = false;
  Listen(false);
  isClicked = false;
  if (isActivationManager) {
    MyUGUI::KillTweens(target->GetTransform(), true);
    MyUGUI::Fade(target, 1.0f, 0.2f);
  }
}

void ClickOneTime::PointerDownEvent() {
  if (IsPointerDown) {
    isClicked = true;
    finger_.Take();
  }
  // The step moves on before the message goes out, so clickEvent's receivers run after NextStep.
  if (oneTimeFinish) NextStep();
  clickEvent.SendMessage();
  lastClickTime = Now();
}

void ClickOneTime::OnFrame() {
  SceneObject* target = This();
  if (isActivationManager) {
    MyUGUI::KillTweens(target->GetTransform(), true);
    // No manager counts as not playing, which fades the target to full alpha.
    bool playing = manager && manager->isPlaying();
    MyUGUI::Fade(target, playing ? 0.0f : 1.0f, 0.2f);
  }
  if (!guideInfo.isNull() && Now() - lastClickTime >= 5) {
    // Resetting the time spaces the hints five seconds apart: a click at 12 gives hints at about
    // 17 and 22 if nothing else happens.
    lastClickTime = Now();
    guideInfo.Play();
  }
  if (isClicked) {
    // A finger still down restarts the count every frame, so the five seconds begin at the
    // release.
    lastClickTime = Now();
    if (!finger_.Held()) isClicked = false;
  }
}

void ClickOneTime::Register() {
  TypeRegistry::Get()
      .ComponentType<ClickOneTime, UIInteractiveItem>("ClickOneTime")
      .Field("IsPointerDown", &ClickOneTime::IsPointerDown)
      .Field("isClicked", &ClickOneTime::isClicked)
      .Field("oneTimeFinish", &ClickOneTime::oneTimeFinish)
      .Field("clickEvent", &ClickOneTime::clickEvent)
      .Field("isActivationManager", &ClickOneTime::isActivationManager)
      .Field("manager", &ClickOneTime::manager)
      .Field("lastClickTime", &ClickOneTime::lastClickTime)
      .Field("guideInfo", &ClickOneTime::guideInfo)
      .Method("PointerDownEvent", &ClickOneTime::PointerDownEvent);
}
