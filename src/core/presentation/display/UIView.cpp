/*
 * Keeps a static reference to the last created panel that has IsInstance set and sends the static
 * Show and Hide through it to the ViewDisplay on the same object, which is looked up anew at each
 * call.
 */
#include "src/core/presentation/display/UIView.h"

#include "src/core/presentation/display/ViewDisplay.h"

void UIView::OnCreated() {
  if (IsInstance) instance.Reset(this);
}

UIView* UIView::Instance() { return instance.Get(); }

void UIView::Show() {
  if (UIView* v = Instance()) v->SelfShow();
}

void UIView::Hide() {
  if (UIView* v = Instance()) v->SelfHide();
}

void UIView::SelfShow() {
  if (ViewDisplay* d = GetObject()->GetComponent<ViewDisplay>()) d->Show();
}

void UIView::SelfHide() {
  if (ViewDisplay* d = GetObject()->GetComponent<ViewDisplay>()) d->Hide();
}

void UIView::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIView>("UIView")
      .Field("IsInstance", &UIView::IsInstance)
      .Method("SelfShow", &UIView::SelfShow)
      .Method("SelfHide", &UIView::SelfHide);
}
