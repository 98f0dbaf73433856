/*
 * Runs a scrolling item list from its opening to its closing. Play shows it, listens for the
 * target's changes and arms the finish button; the first change brings that button up, and
 * pressing it sends the finish message and hides the list. An arrow press only records a start
 * time, start value and direction, and OnFrame turns these into scrollbar values until the time is
 * up. The bar's change event in turn hides the arrow at an end that has been reached. The change
 * listener is attached in Play, so a new target needs a Play after ChangeTriggerGameObject.
 */
#include "src/dressup/ScrollViewWithDressUpBtn.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "src/core/ButtonWithEvent.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/widgets/SampleScrollView2.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/ChangeDisplayManager.h"
#include "src/interaction/lists/DragBtn.h"
#include "src/interaction/lists/DragBtnCreater.h"
#include "src/interaction/lists/ScrollViewWithDragCreateBtn.h"

// With the lowest float as start, OnFrame's time test is false until an arrow is pressed; a start
// of 0 would glide the list during the clock's first moments.
void ScrollViewWithDressUpBtn::OnCreated() { startTime = std::numeric_limits<float>::lowest(); }

// The horizontal flag decides, so a list that scrolls both ways is driven by its horizontal bar.
// Null when there is no ScrollRect or the chosen bar is unset.
Scrollbar* ScrollViewWithDressUpBtn::ScrollbarOf() const {
  auto* s = GetObject()->GetComponent<ScrollRect>();
  if (!s) return nullptr;
  return s->horizontal ? s->horizontalScrollbar.Get() : s->verticalScrollbar.Get();
}

void ScrollViewWithDressUpBtn::OnFirstFrame() {
  Button* left = leftBtn.Get();
  Button* right = rightBtn.Get();
  // The arrows work as a pair: if either is missing, neither is wired and the bar is not watched.
  if (left && right) {
    if (Scrollbar* bar = ScrollbarOf())
      bar->onValueChanged.AddListener([this](float v) { ScrollbarValueChange(v); }, this);
    left->onClick.AddListener([this] { ToLeft(); }, this);
    right->onClick.AddListener([this] { ToRight(); }, this);
  }
  if (Transform* fin = finishBtn.Get())
    if (auto* view = fin->GetObject()->GetComponent<ViewItemDisplay>()) view->HideImmediately();
}

void ScrollViewWithDressUpBtn::Play() {
  viewIsHide = false;
  finishBtnShow = false;
  if (auto* view = GetObject()->GetComponent<ViewItemDisplay>()) view->Show();
  if (auto* list = GetObject()->GetComponent<SampleScrollView2>()) {
    list->ToBottom();
    // The wait gives the list time at its bottom before it is sent to the top.
    MySuperInvoke::Run(list, kRunThroughDelay, [list] { list->ToTop(); });
  }
  Transform* fin = finishBtn.Get();
  if (!fin) return;
  SceneObject* target = triggerGameObject.Get();
  auto* manager = target ? target->GetComponent<ChangeDisplayManager>() : nullptr;
  if (manager) {
    // Removing this object's listener first keeps repeated Plays from stacking handlers on the
    // same manager.
    manager->changeDisplayEvent.RemoveListeners(this);
    manager->changeDisplayEvent.AddListener([this] { TargetChangeDisplay(); }, this);
  } else {
    Log::Error("ScrollViewWithDressUpBtn: no ChangeDisplayManager on the list's target of " + Name());
  }
  auto* down = fin->GetObject()->GetOrAddComponent<PointerDown>();
  down->trigger.RemoveListeners(this);
  down->trigger.AddListener([this] { finishBtnClick(); }, this);
}

// Only the first change after Play or a retarget gets past the flag; later ones leave the button
// as it is.
void ScrollViewWithDressUpBtn::TargetChangeDisplay() {
  if (finishBtnShow) return;
  finishBtnShow = true;
  if (Transform* fin = finishBtn.Get()) fin->GetObject()->GetOrAddComponent<ViewItemDisplay>()->Show();
}

void ScrollViewWithDressUpBtn::finishBtnClick() {
  // Play clears this flag, so a second press in the same round sends neither finMsg nor finEvent
  // again.
  if (viewIsHide) return;
  viewIsHide = true;
  finMsg.SendMessage();
  finEvent.Invoke();
  if (auto* view = GetObject()->GetComponent<ViewItemDisplay>()) view->Hide();
  if (Transform* fin = finishBtn.Get())
    if (auto* view = fin->GetObject()->GetComponent<ViewItemDisplay>(); view && view->isShowing()) view->Hide();
}

void ScrollViewWithDressUpBtn::ChangeTriggerGameObject(SceneObject* triggerNew) {
  triggerGameObject.Reset(triggerNew);
  if (auto* maker = GetObject()->GetComponent<ScrollViewWithDragCreateBtn>())
    maker->triggerGameObject.Reset(triggerNew);
  for (ButtonWithEvent* b : GetObject()->GetComponentsInChildren<ButtonWithEvent>(true))
    b->clickMsg.TargetGO.Reset(triggerNew);
  for (DragBtnCreater* c : GetObject()->GetComponentsInChildren<DragBtnCreater>(true)) {
    SceneObject* prefab = c->prafeb.Get();
    auto* drag = prefab ? prefab->GetComponent<DragBtn>() : nullptr;
    if (!drag) continue;
    // The template itself is changed, not a copy already pulled out, and its old targets are
    // cleared so that the new one stands alone.
    drag->myTriggerCheck.targetTriggers.clear();
    drag->myTriggerCheck.targetTriggers.emplace_back(triggerNew);
  }
  // A new target starts without a finish button; its own first change has to earn it.
  if (Transform* fin = finishBtn.Get()) fin->GetObject()->GetOrAddComponent<ViewItemDisplay>()->HideImmediately();
  finishBtnShow = false;
}

void ScrollViewWithDressUpBtn::StartGlide(bool toRight) {
  Scrollbar* bar = ScrollbarOf();
  // Starting from the bar's present value lets a press during a glide turn it round without a
  // jump.
  startValue = bar ? bar->Value() : 0.0f;
  Log::Info("startValue:" + std::to_string(startValue));
  startTime = static_cast<float>(Clock::Time());
  isToRight = toRight;
}

void ScrollViewWithDressUpBtn::ToLeft() { StartGlide(false); }
void ScrollViewWithDressUpBtn::ToRight() { StartGlide(true); }

void ScrollViewWithDressUpBtn::OnFrame() {
  auto now = static_cast<float>(Clock::Time());
  if (now <= startTime + Down2TopDuration) {
    // Linear glide: from 0.2 to the right over 0.5 s, the bar stands at 0.2 + 0.8 * 0.5 = 0.6
    // after 0.25 s. A duration of 0 takes t = 1 instead of dividing by zero.
    float t = Down2TopDuration > 0 ? std::clamp((now - startTime) / Down2TopDuration, 0.0f, 1.0f) : 1.0f;
    float end = isToRight ? 1.0f : 0.0f;
    if (Scrollbar* bar = ScrollbarOf()) bar->SetValue(startValue + (end - startValue) * t);
  }
  if (Input::AnyPointerUp())
    if (auto* s = GetObject()->GetComponent<ScrollRect>()) s->SetEnabled(true);
}

void ScrollViewWithDressUpBtn::ScrollbarValueChange(float value) {
  Button* left = leftBtn.Get();
  Button* right = rightBtn.Get();
  if (!left || !right) return;
  // Each arrow goes within 0.05 of its own end: at 0.03 only the right one shows, at 0.5 both, at
  // 0.97 only the left one.
  left->GetObject()->SetActive(value >= 0.05f);
  right->GetObject()->SetActive(value <= 0.95f);
}

void ScrollViewWithDressUpBtn::Register() {
  using C = ScrollViewWithDressUpBtn;
  TypeRegistry::Get()
      .ComponentType<C>("ScrollViewWithDressUpBtn")
      .Field("triggerGameObject", &C::triggerGameObject)
      .Field("finishBtn", &C::finishBtn)
      .Field("finMsg", &C::finMsg)
      .Field("finEvent", &C::finEvent)
      .Field("leftBtn", &C::leftBtn)
      .Field("rightBtn", &C::rightBtn)
      .Field("viewIsHide", &C::viewIsHide)
      .Field("finishBtnShow", &C::finishBtnShow)
      .Field("startTime", &C::startTime)
      .Field("isToRight", &C::isToRight)
      .Field("Down2TopDuration", &C::Down2TopDuration)
      .Field("startValue", &C::startValue)
      .Method("Play", &C::Play)
      .Method("finishBtnClick", &C::finishBtnClick)
      .Method("TargetChangeDisplay", &C::TargetChangeDisplay)
      .Method("ChangeTriggerGameObject", &C::ChangeTriggerGameObject)
      .Method("ScrollbarValueChange", &C::ScrollbarValueChange)
      .Method("ToLeft", &C::ToLeft)
      .Method("ToRight", &C::ToRight);
}
