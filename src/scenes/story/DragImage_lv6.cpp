/*
 * Runs one draggable tool from press to release. A press plays a bounce measured from the position
 * stored at creation. Starting a drag hides the tool, shows its copy and lets the target be hit;
 * each move then steers the copy. The release puts all this back, except that a set isActivation
 * leaves the target hittable.
 */
#include "src/scenes/story/DragImage_lv6.h"

#include "engine/tween/Tween.h"
#include "src/scenes/story/StoryDrag.h"

using namespace storydrag;  // NOLINT(google-build-using-namespace)

void DragImage_lv6::OnCreated() { startVector = GetTransform()->LocalPosition(); }
void DragImage_lv6::OnEnabled() { image.Reset(GetObject()->GetComponent<Image>()); }

void DragImage_lv6::OnPress(PointerEventData&) {
  isFirst = true;
  Log::Info("PointerDown");
  Transform* t = GetTransform();
  // A second press would otherwise add its bounce to one still running on the same height.
  Tweens::Kill(this);
  // With a start y of 100 and moveY_num 20, rest is 80 and the bounce runs between 80 and 70.
  float rest = startVector.y - moveY_num;
  Tweens::NewSequence()
      .Append(Tweens::LocalMoveY(t, rest, 0.3f))
      .Append(Tweens::LocalMoveY(t, rest - 10, 0.3f))
      .Append(Tweens::LocalMoveY(t, rest, 0.3f))
      .Append(Tweens::LocalMoveY(t, rest - 10, 0.3f))
      .SetTarget(this);
}

void DragImage_lv6::OnDragBegin(PointerEventData&) {
  SetGroup(GetObject(), 0, false);
  SetHitTestable(target.Get(), true);
  SetActive(go.Get(), true);
}

void DragImage_lv6::OnDrag(PointerEventData& data) { Follow(go.Get(), data); }

void DragImage_lv6::OnDragEnd(PointerEventData&) {
  SetGroup(GetObject(), 1, true);
  if (!isActivation) SetHitTestable(target.Get(), false);
  // Cleared after the check above, so the flag counts for one drag.
  isActivation = false;
  SetActive(go.Get(), false);
}

void DragImage_lv6::Register() {
  using C = DragImage_lv6;
  TypeRegistry::Get()
      .ComponentType<C>("DragImage_lv6")
      .Field("go", &C::go)
      .Field("target", &C::target)
      .Field("isActivation", &C::isActivation)
      .Field("moveY_num", &C::moveY_num);
}
