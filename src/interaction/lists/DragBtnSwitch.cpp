/*
 * Starts a step from a drag or press on a list cell and hides the cell while the step plays. Init
 * picks the gesture from the surrounding ScrollRect, SetEnable adds or removes its listener, and
 * ClickSelf is where the gestures lead. ClickSelf starts the manager and sets isClicked; OnFrame
 * clears it when the finger is lifted and brings the hidden UI back.
 */
#include "src/interaction/lists/DragBtnSwitch.h"

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/UIView.h"
#include "src/interaction/lists/DragDirectionCheckBtn.h"
#include "src/interaction/steps/UIInteractiveManager.h"

void DragBtnSwitch::Init() {
  UIInteractiveItem::Init();
  SceneObject* o = This();
  if (!o->GetComponent<Image>()) {
    // Transparent, but it still catches the pointer.
    auto* image = o->AddComponent<Image>();
    image->SetColor({1, 1, 1, 0});
  }
  // The gesture runs across the scroll direction so that both can share the cell: a vertical list
  // listens for a horizontal drag, other lists for a vertical one. A list that scrolls both ways
  // counts as vertical, and outside a list a plain press is enough.
  ScrollRect* s = o->GetComponentInParent<ScrollRect>(true);
  if (!s)
    isPointCheck = true;
  else if (s->vertical)
    isHorizontalCheck = true;
  else
    isVerticalCheck = true;
}

void DragBtnSwitch::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  SceneObject* o = This();
  if (auto* group = o->GetComponent<CanvasGroup>()) group->blocksRaycasts = value;
  if (value) {
    // A nonzero gesture_ means a listener is in place; enabling twice must not make one gesture
    // click twice.
    if (gesture_) return;
    if (isHorizontalCheck) {
      auto* check = o->GetOrAddComponent<DragDirectionCheckBtn>();
      check->firstHorizontal = firstHorizontal;
      gesture_ = check->AddHorizontalListener([this] { ClickSelf(); }, this);
    } else if (isVerticalCheck) {
      auto* check = o->GetOrAddComponent<DragDirectionCheckBtn>();
      check->firstHorizontal = firstHorizontal;
      gesture_ = check->AddVerticalListener([this] { ClickSelf(); }, this);
    } else {
      gesture_ = o->GetOrAddComponent<PointerDown>()->trigger.AddListener([this] { ClickSelf(); }, this);
    }
    return;
  }
  // The removal follows the same flags as the subscription, so they must not change while gesture_
  // is set.
  if (gesture_) {
    if (isHorizontalCheck) {
      if (auto* check = o->GetComponent<DragDirectionCheckBtn>()) check->RemoveHorizontalListener(gesture_);
    } else if (isVerticalCheck) {
      if (auto* check = o->GetComponent<DragDirectionCheckBtn>()) check->RemoveVerticalListener(gesture_);
    } else if (auto* down = o->GetComponent<PointerDown>()) {
      down->trigger.RemoveListener(gesture_);
    }
    gesture_ = 0;
  }
  MyUGUI::KillTweens(o->GetTransform(), true);
  MyUGUI::Fade(o, 1.0f, 0.2f);
}

void DragBtnSwitch::OnFrame() {
  if (UIInteractiveManager* m = manager.Get()) {
    SceneObject* o = This();
    // Running tweens are ended first, since the alpha is set afresh each frame from the manager's
    // state. Without a manager the alpha is left alone.
    Tweens::Kill(o->GetTransform(), true);
    o->GetOrAddComponent<CanvasGroup>()->SetAlpha(m->isPlaying() ? 0.0f : 1.0f);
  }
  if (isClicked && !finger_.Held()) {
    // Cleared on the first frame without the finger, so the UI is brought back once per click.
    isClicked = false;
    if (HideUIWhenDrag) UIView::Show();
  }
}

void DragBtnSwitch::BlinkZiti() {
  SceneObject* z = ziti.Get();
  if (!z) return;
  Image* image = z->GetComponent<Image>();
  Mask* mask = z->GetComponent<Mask>();
  if (!image) {
    Log::Warning("DragBtnSwitch: the hint picture " + z->Name() + " has no image");
    return;
  }
  // The mask is off at the start, on after 0.2 s, off after 0.4 s and on again after 0.6 s; the
  // blink ends at 0.8 s with it on. A picture without a mask still runs the colour changes.
  if (mask) mask->SetEnabled(false);
  // The callbacks run later, when the mask may already be destroyed, so they hold a Ref.
  Ref<Mask> maskRef(mask);
  auto setMask = [maskRef](bool on) {
    if (Mask* m = maskRef.Get()) m->SetEnabled(on);
  };
  Sequence seq = Tweens::NewSequence();
  seq.Append(Tweens::ColorTo(image, {0, 0, 0, 0}, 0.2f));
  seq.AppendCallback([setMask] { setMask(true); }, z);
  // 1/255 is the smallest step above zero in 8-bit alpha, so the picture stays practically
  // invisible.
  seq.Append(Tweens::ColorTo(image, {0, 0, 0, 1.0f / 255}, 0.2f));
  seq.AppendCallback([setMask] { setMask(false); }, z);
  seq.Append(Tweens::ColorTo(image, {0, 0, 0, 0}, 0.2f));
  seq.AppendCallback([setMask] { setMask(true); }, z);
  seq.Append(Tweens::ColorTo(image, {0, 0, 0, 1.0f / 255}, 0.2f));
  seq.SetTarget(z->GetTransform());
}

void DragBtnSwitch::ClickSelf() {
  if (onClickReopensLevel) onClickReopensLevel();
  lastClickTime = static_cast<float>(Clock::Time());
  BlinkZiti();
  isClicked = true;
  // Taken here, before the next OnFrame asks finger_ whether it is still held; otherwise the click
  // could end at once.
  finger_.Take();
  if (UIInteractiveManager* m = manager.Get()) m->Play();
  ClickMsg.SendMessage();
  // Paired with the Show in OnFrame under the same flag; changing HideUIWhenDrag during a drag
  // would break the pair.
  if (HideUIWhenDrag) UIView::Hide();
}

void DragBtnSwitch::Register() {
  using C = DragBtnSwitch;
  TypeRegistry::Get()
      .ComponentType<C, UIInteractiveItem>("DragBtnSwitch")
      .Field("isClicked", &C::isClicked)
      .Field("manager", &C::manager)
      .Field("ziti", &C::ziti)
      .Field("lastClickTime", &C::lastClickTime)
      .Field("guideInfo", &C::guideInfo)
      .Field("HideUIWhenDrag", &C::HideUIWhenDrag)
      .Field("firstHorizontal", &C::firstHorizontal)
      .Field("ClickMsg", &C::ClickMsg)
      .Field("isPointCheck", &C::isPointCheck)
      .Field("isVerticalCheck", &C::isVerticalCheck)
      .Field("isHorizontalCheck", &C::isHorizontalCheck)
      .Method("ClickSelf", &C::ClickSelf);
}
