/*
 * Clamps the object's x and y between two marker positions after the frame's other movement and
 * leaves z alone.
 */
#include "src/interaction/drags/DragItemRangeArea.h"

#include <algorithm>

void DragItemRangeArea::OnAfterFrame() {
  if (!leftTop || !rightBottom) return;
  Transform* t = GetTransform();
  Vec3 p = t->Position();
  Vec3 lt = leftTop->Position(), rb = rightBottom->Position();
  // The min and max let the markers be swapped: 5 and -5 still give the range -5 to 5, as
  // std::clamp needs.
  p.x = std::clamp(p.x, std::min(lt.x, rb.x), std::max(lt.x, rb.x));
  p.y = std::clamp(p.y, std::min(rb.y, lt.y), std::max(rb.y, lt.y));
  t->SetPosition(p);
}

void DragItemRangeArea::Register() {
  TypeRegistry::Get()
      .ComponentType<DragItemRangeArea>("DragItemRangeArea")
      .Field("leftTop", &DragItemRangeArea::leftTop)
      .Field("rightBottom", &DragItemRangeArea::rightBottom)
      .Method("Play", &DragItemRangeArea::Play);
}
