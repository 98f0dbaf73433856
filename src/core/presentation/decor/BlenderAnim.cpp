/*
 * Resets a slot's rotation every frame and passes Show and Hide on to a view; an empty reference
 * makes the call do nothing.
 */
#include "src/core/presentation/decor/BlenderAnim.h"

void BlenderAnim::OnAfterFrame() {
  // Repeated each frame, since a turning parent carries the slot along.
  if (Transform* t = UnRotateSlot.Get()) t->SetRotation(Quat::Identity());
}

void BlenderAnim::Show() {
  if (ViewItemDisplay* v = jiaoBanBangView.Get()) v->Show();
}

void BlenderAnim::Hide() {
  if (ViewItemDisplay* v = jiaoBanBangView.Get()) v->Hide();
}

void BlenderAnim::Register() {
  using B = BlenderAnim;
  TypeRegistry::Get()
      .ComponentType<B>("BlenderAnim")
      .Field("UnRotateSlot", &B::UnRotateSlot)
      .Field("jiaoBanBangView", &B::jiaoBanBangView)
      .Method("Show", &B::Show)
      .Method("Hide", &B::Hide);
}
