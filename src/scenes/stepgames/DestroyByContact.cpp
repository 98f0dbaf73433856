/*
 * Removes whatever collides with the carrier, in a manner picked by the carrier's name. The
 * kSelinna carrier is also held within the screen's bounds on each frame and lets its victim fade
 * out, while other carriers destroy it on the spot. A press records where the carrier was held.
 */
#include "src/scenes/stepgames/DestroyByContact.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/Globe.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/anim/SC_shakeCamera.h"

void DestroyByContact::OnPress(PointerEventData& data) {
  Camera* cam = data.PressEventCamera() ? data.PressEventCamera() : Camera::Main();
  if (!cam) return;
  screenPos = cam->WorldToScreenPoint(GetTransform()->Position());
  // The pointer has no depth of its own, so it borrows the carrier's screen z; both points then
  // lie at the same distance from the camera and can be subtracted.
  Vec3 pointer = cam->ScreenToWorldPoint({data.position.x, data.position.y, screenPos.z});
  offset = GetTransform()->Position() - pointer;
}

void DestroyByContact::OnFrame() {
  if (Name() == kSelinna) RestrictMoveInWindow(GetTransform());
}

void DestroyByContact::RestrictMoveInWindow(Transform* rect) {
  if (!rect) return;
  const float halfW = Globe::screenW() / 2, halfH = Globe::screenH() / 2;
  Vec3 p = rect->LocalPosition();
  // With a screen width of 1080, x may run from -540 to 540, so 600 becomes 540. The position is
  // what is limited, not the rectangle's edges.
  Vec3 clamped{std::clamp(p.x, -halfW, halfW), std::clamp(p.y, -halfH, halfH), p.z};
  if (clamped.x != p.x || clamped.y != p.y) rect->SetLocalPosition(clamped);
}

void DestroyByContact::OnCollideEnter(const Collision2D& collision) {
  SceneObject* other = collision.object;
  // The other object may already be on its way out from an earlier hit.
  if (!IsAlive(other)) return;
  if (Name() != kSelinna) {
    MyPlaySound::Play("一关完成");
    Log::Info("chufa");
    Destroy(other);
    return;
  }
  MyPlaySound::Play("虫子惨叫");
  if (auto* shake = GetObject()->GetComponent<SC_shakeCamera>()) shake->shake();
  ParticleManager::Instance()->Show(other->GetTransform()->Position(), 0);
  // The insect lives on for the 0.5 s fade, so its collider goes off first to keep it from being
  // hit again.
  if (collision.collider) collision.collider->SetEnabled(false);
  auto* group = other->GetOrAddComponent<CanvasGroup>();
  Tweens::Fade(group, 0, 0.5f).OnComplete(other, [other] { Destroy(other); });
}

void DestroyByContact::Register() {
  using C = DestroyByContact;
  TypeRegistry::Get()
      .ComponentType<C>("DestroyByContact")
      .Field("screenPos", &C::screenPos)
      .Field("offset", &C::offset)
      .Field("minx", &C::minx)
      .Field("miny", &C::miny)
      .Field("maxx", &C::maxx)
      .Field("maxy", &C::maxy)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish)
      .Method("RestrictMoveInWindow", &C::RestrictMoveInWindow);
}
