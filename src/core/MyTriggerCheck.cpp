/*
 * Tests whether a moving point lies on a trigger collider and raises events for touching and
 * leaving. InitWithGO prepares the check point and the target colliders and comes first; without a
 * check point Check does nothing. Check then compares the point with lastPos, queries the physics
 * and calls one of the two invoke methods, which share isInTrigger.
 */
#include "src/core/MyTriggerCheck.h"

#include <algorithm>

#include "engine/physics2d/BoxCollider.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Image.h"

namespace {
// The trigger area belongs to the interaction toolkit, above the core: it is reached by its
// registered type name.
constexpr std::string_view kTriggerArea = "TriggerActivation";
}  // namespace

void MyTriggerCheck::InitWithGO(SceneObject* parent) {
  // A check point that is already set wins over the parent.
  if (!checkPoint && IsAlive(parent)) checkPoint.Reset(parent->GetTransform());
  for (auto& ref : targetTriggers) {
    SceneObject* target = ref.Get();
    if (!target) continue;
    target->GetOrAddComponentByName(kTriggerArea);
    auto* box = target->GetOrAddComponent<BoxCollider>();
    if (!target->GetComponent<Image>()) {
      box->size = {100, 100};
    } else if (UIRect* rect = target->GetRect()) {
      box->size = rect->SizeDelta();
    } else {
      Log::Warning("MyTriggerCheck: the image target \"" + target->Name() + "\" has no rectangle to size its collider");
    }
  }
}

void MyTriggerCheck::Check() {
  Transform* point = checkPoint.Get();
  if (!point) return;
  Vec3 pos = point->Position();
  // lastPos changes only when a test runs, so small steps add up: with a limit of 0.2, a first
  // step of 0.15 is skipped and a second one in the same direction, 0.3 in total, is tested.
  if (Vec3::Distance(pos, lastPos) <= DetectionErrorValue) return;
  lastPos = pos;
  // With targets listed the layer mask is ignored, and the hits are filtered by object below.
  unsigned mask = targetTriggers.empty() && castLayerMask != 0 ? castLayerMask : Physics2D::kDefaultMask;
  static std::vector<Collider2D*> hits;  // main thread only; reused so steady checks do not allocate
  Physics2D::OverlapPointNonAlloc(pos.xy(), hits, mask);
  for (Collider2D* c : hits) {
    if (!IsAlive(c)) continue;
    SceneObject* o = c->GetObject();
    // A list whose references are all gone is still not empty, so it matches nothing rather than
    // falling back to any trigger area.
    bool counts = targetTriggers.empty()
                      ? o->GetComponentByName(kTriggerArea) != nullptr
                      : std::any_of(targetTriggers.begin(), targetTriggers.end(), [o](const Ref<SceneObject>& t) { return t.Get() == o; });
    if (counts) {
      InTriggerActionInvoke(pos, o);
      // The first hit that counts ends the test, so at most one object is reported even where
      // areas overlap.
      return;
    }
  }
  OutTriggerActionInvoke();
}

void MyTriggerCheck::InTriggerActionInvoke(Vec3 position, SceneObject* collisionGO) {
  isInTrigger = true;
  // Raised by each test that finds an object, not only on entry, so listeners must accept repeats
  // while the point moves inside an area.
  InTriggerEvent.Invoke(position, collisionGO);
}

void MyTriggerCheck::OutTriggerActionInvoke() {
  // Lets the event through once per exit; further misses find the flag already cleared.
  if (!isInTrigger) return;
  isInTrigger = false;
  OutTriggerEvent.Invoke();
}

void MyTriggerCheck::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<MyTriggerCheck>("MyTriggerCheck")
      .Field("isInTrigger", &MyTriggerCheck::isInTrigger)
      .Field("targetTriggers", &MyTriggerCheck::targetTriggers)
      .Field("castLayerMask", &MyTriggerCheck::castLayerMask)
      .Field("checkPoint", &MyTriggerCheck::checkPoint)
      .Field("InTriggerEvent", &MyTriggerCheck::InTriggerEvent)
      .Field("OutTriggerEvent", &MyTriggerCheck::OutTriggerEvent)
      .Field("lastPos", &MyTriggerCheck::lastPos)
      .Field("DetectionErrorValue", &MyTriggerCheck::DetectionErrorValue);
}
