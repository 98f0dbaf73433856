/*
 * Moves and scales the model's rectangle between a normal and a zoomed pose. A change-type event
 * is sorted by IsZoomKind and starts ToZoom or ToNormal.
 */
#include "src/dressup/ModelScaleController.h"

#include "engine/tween/Tween.h"

// An assigned rectangle is kept; otherwise this object's own is used.
void ModelScaleController::OnFirstFrame() {
  if (!targetRect) targetRect.Reset(GetObject()->EnsureRect());
}

// Kinds not listed, including ones added later, give the normal view.
bool ModelScaleController::IsZoomKind(DressType type) {
  switch (type) {
    case DressType::Hair:
    case DressType::Eyebrow:
    case DressType::EyeShadow:
    case DressType::Eyelash:
    case DressType::Pupil:
    case DressType::Earring:
    case DressType::Necklace:
      return true;
    default:
      return false;
  }
}

// Scale and position run as two tweens of equal length, so they arrive together at the zoomed
// pose.
void ModelScaleController::ToZoom() {
  UIRect* r = targetRect.Get();
  if (!r) return;
  Tweens::Scale(r, zoomScale, durationTime);
  Tweens::AnchorMove3D(r, zoomPos, durationTime);
}

void ModelScaleController::ToNormal() {
  UIRect* r = targetRect.Get();
  if (!r) return;
  Tweens::Scale(r, normalScale, durationTime);
  Tweens::AnchorMove3D(r, normalPos, durationTime);
}

void ModelScaleController::OnDressUpEvent(const DressUpEvent& e) {
  // Other dress-up events leave the current pose alone.
  if (e.EventName != DressUpEvent::kChangeType) return;
  if (IsZoomKind(e.dressType))
    ToZoom();
  else
    ToNormal();
}

void ModelScaleController::Register() {
  using C = ModelScaleController;
  TypeRegistry::Get()
      .ComponentType<C, DressUpManagerBase>("ModelScaleController")
      .Field("normalScale", &C::normalScale)
      .Field("zoomScale", &C::zoomScale)
      .Field("normalPos", &C::normalPos)
      .Field("zoomPos", &C::zoomPos)
      .Field("targetRect", &C::targetRect)
      .Field("durationTime", &C::durationTime)
      .Method("ToZoom", &C::ToZoom)
      .Method("ToNormal", &C::ToNormal);
}
