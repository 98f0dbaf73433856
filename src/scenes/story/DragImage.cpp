/*
 * Lets an image be dragged and returns it to its starting place on release. The start position and
 * the dragged object are kept in LV1, not here, so each step needs a current LV1 and does nothing
 * without one.
 */
#include "src/scenes/story/DragImage.h"

#include "src/scenes/story/LV1.h"
#include "src/scenes/story/StoryDrag.h"

std::shared_ptr<Sprite> DragImage::GetSprite(const PointerEventData& data) {
  SceneObject* dragged = data.pointerDrag.Get();
  if (!dragged || !dragged->GetComponent<DragImage>()) return nullptr;
  auto* own = dragged->GetComponent<Image>();
  return own ? own->GetSprite() : nullptr;
}

void DragImage::OnEnabled() { image.Reset(GetObject()->GetComponent<Image>()); }

void DragImage::OnDragBegin(PointerEventData&) {
  LV1* lv = LV1::instance.Get();
  if (!lv) return;
  // Recorded before any drag event moves the object, as OnDragEnd restores exactly this position.
  lv->vector3_go = GetTransform()->Position();
  lv->go.Reset(GetObject());
  // Off during the drag, so the object does not catch hits meant for what lies beneath it.
  storydrag::SetHitTestable(GetObject(), false);
}

void DragImage::OnDrag(PointerEventData& data) {
  LV1* lv = LV1::instance.Get();
  if (lv) storydrag::Follow(lv->go.Get(), data);
}

void DragImage::OnDragEnd(PointerEventData&) {
  LV1* lv = LV1::instance.Get();
  if (!lv) return;
  storydrag::SetHitTestable(GetObject(), true);
  if (SceneObject* moved = lv->go.Get()) moved->GetTransform()->SetPosition(lv->vector3_go);
}

void DragImage::Register() {
  TypeRegistry::Get().ComponentType<DragImage>("DragImage").Field("go", &DragImage::go);
}
