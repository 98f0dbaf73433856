/*
 * Lets a press pick up a UI object, which then follows the finger until it lifts. The PointerDown
 * listener calls Touch, which takes the finger and raises the object's own canvas; OnFrame then
 * moves the object each frame and gives up the sorting override on release. SetEnable(false) ends
 * a running drag in the same way.
 */
#include "src/interaction/drags/UIDragAbility.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerReceiver.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/PointerDown.h"
#include "src/interaction/PointerWorld.h"

void UIDragAbility::OnFirstFrame() {
  if (auto* down = MethodExtensionForEngine::GetOrAddComponent<PointerDown>(GetObject()))
    down->trigger.AddListener([this] { Touch(); }, this);
  canvas.Reset(MethodExtensionForEngine::GetOrAddComponent<Canvas>(GetObject()));
  // A canvas of its own takes pointer rays only with its own receiver.
  MethodExtensionForEngine::GetOrAddComponent<PointerReceiver>(GetObject());
}

void UIDragAbility::Touch() {
  if (!isEnable) return;
  m_isDraging = true;
  finger_.Take();
  DragStart();
}

void UIDragAbility::DragStart() {
  if (!canvas) return;
  canvas->overrideSorting = true;
  canvas->sortingOrder = 2;
}

void UIDragAbility::DragEnd() {
  if (canvas) canvas->overrideSorting = false;
}

void UIDragAbility::OnFrame() {
  if (!m_isDraging) return;
  // The lift is tested before the move, so the object stays where the last held frame put it.
  if (finger_.Lifted()) {
    m_isDraging = false;
    DragEnd();
    return;
  }
  Transform* t = GetTransform();
  t->SetPosition(finger_.World());
  // The pointer's world position may bring a depth with it; local z goes back to 0 to keep the
  // object in its parent's plane.
  Vec3 local = t->LocalPosition();
  t->SetLocalPosition({local.x, local.y, 0});
}

void UIDragAbility::SetEnable(bool value) {
  isEnable = value;
  if (!value) {
    m_isDraging = false;
    DragEnd();
  }
}

void UIDragAbility::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIDragAbility>("UIDragAbility")
      .Field("m_isDraging", &UIDragAbility::m_isDraging)
      .Field("canvas", &UIDragAbility::canvas)
      .Field("isEnable", &UIDragAbility::isEnable)
      .Method("SetEnable", &UIDragAbility::SetEnable);
}
