/*
 * Turns local scales into sizes, either by reparenting children through a temporary holder or by
 * passing a running product down the tree. ScaleCallBack goes the other way and puts the drawn
 * size into the scale.
 */
#include "src/core/ChangeScaleScript.h"

#include "engine/ui/Image.h"

UIRect* ChangeScaleScript::Root() {
  if (!rootTran) rootTran.Reset(GetObject()->EnsureRect());
  return rootTran.Get();
}

void ChangeScaleScript::ChangeScale() {
  UIRect* root = Root();
  if (!root) return;
  SceneObject* temp = SceneObject::Create("tempGO", root->Parent(), true);
  tempTran.Reset(temp->GetRect());
  ChangeScale(root);
  // Cleared before the holder dies, so the field does not keep referring to it.
  tempTran.Reset();
  DestroyNow(temp);
}

void ChangeScaleScript::ChangeScale(UIRect* r) {
  Transform* temp = tempTran.Get();
  if (!r || !temp) return;
  std::vector<Transform*> children;
  // Copied first, because SetParent changes the child list being walked.
  for (int i = 0; i < r->ChildCount(); ++i) children.push_back(r->GetChild(i));
  for (Transform* c : children) c->SetParent(temp, true);
  const Vec3 s = r->LocalScale();
  const bool stretches = r->AnchorMin() == Vec2(0, 0) && r->AnchorMax() == Vec2(1, 1);
  // A fully stretched rectangle takes its size from its parent, so only others are multiplied: 100
  // by 50 at scale 2 becomes 200 by 100.
  if (!stretches) r->SetSizeDelta({r->SizeDelta().x * s.x, r->SizeDelta().y * s.y});
  r->SetLocalScale({1, 1, 1});
  for (Transform* c : children) c->SetParent(r, true);
  // Coming back under scale 1, the children now carry the removed scale themselves, so each is
  // baked in turn.
  for (Transform* c : children)
    if (UIRect* cr = c->AsRect()) ChangeScale(cr);
}

void ChangeScaleScript::ChangeScale2(UIRect* r, Vec3 parentScale) {
  if (!r) return;
  const Vec3 s = r->LocalScale();
  const Vec3 product{parentScale.x * s.x, parentScale.y * s.y, 1};
  r->SetLocalScale({1, 1, 1});
  r->SetSizeDelta({r->SizeDelta().x * product.x, r->SizeDelta().y * product.y});
  for (int i = 0; i < r->ChildCount(); ++i)
    if (UIRect* c = r->GetChild(i)->AsRect()) ChangeScale2(c, product);
}

void ChangeScaleScript::ScaleCallBack() {
  Image* image = GetObject()->GetComponent<Image>();
  UIRect* r = Root();
  if (!image || !r) return;
  // Read before SetNativeSize overwrites it. A 200 by 100 image at scale 1 with native size 100 by
  // 100 ends at scale (2, 1).
  const Vec2 size = r->SizeDelta();
  const Vec3 s = r->LocalScale();
  image->SetNativeSize();
  const Vec2 native = r->SizeDelta();
  if (native.x == 0 || native.y == 0) return;
  r->SetLocalScale({size.x * s.x / native.x, size.y * s.y / native.y, 1});
}

void ChangeScaleScript::Register() {
  using C = ChangeScaleScript;
  TypeRegistry::Get()
      .ComponentType<C>("ChangeScaleScript")
      .Field("rootTran", &C::rootTran)
      .Field("tempTran", &C::tempTran)
      .Method("ChangeScale", static_cast<void (C::*)()>(&C::ChangeScale))
      .Method("ScaleCallBack", &C::ScaleCallBack);
}
