/*
 * Runs the frame loop shared by the sequenced hands and picks the target for their hint arrow.
 * Enabling takes the finger and enters the subclass's first stage; each frame then moves the
 * object and runs the touch test, whose listener calls the subclass's InTrigger. While isAction is
 * set, the hand stands still and a lifted finger goes unnoticed.
 */
#include "src/interaction/hands/HandStep.h"

#include <limits>
#include <unordered_set>

#include "engine/physics2d/Collider2D.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/drags/OnScreen.h"

namespace HandHints {

Guide* LiveGuide(const Component* asker) {
  Guide* guide = Guide::Instance();
  static std::unordered_set<uint64_t> told;  // main thread only: one line per asking component
  if (!guide && asker && told.insert(asker->InstanceId()).second)
    Log::Warning("HandHints: no guide in the scene for the hints of " + asker->Name());
  return guide;
}

Transform* Nearest(Transform* from, const std::vector<Ref<SceneObject>>& targets) {
  Transform* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  Vec3 p = from ? from->Position() : Vec3{};
  for (auto& ref : targets) {
    SceneObject* t = ref.Get();
    // Dead targets and those without a collider are skipped. On equal distances the earlier entry
    // wins, and null comes back when nothing qualifies.
    if (!t || !t->GetComponent<Collider2D>()) continue;
    float d = Vec3::Distance(p, t->GetTransform()->Position());
    if (d < bestD) {
      bestD = d;
      best = t->GetTransform();
    }
  }
  return best;
}

void ArrowAt(const Component* asker, Transform* target) {
  if (!target) return;
  if (Guide* g = LiveGuide(asker)) g->CreateArrowAt(target->Position());
}

void End(const Component* asker) {
  if (Guide* g = LiveGuide(asker)) g->End();
}

}  // namespace HandHints

void HandStep::Init() {
  myTriggerCheck.InitWithGO(GetObject());
  myTriggerCheck.InTriggerEvent.AddListener([this](Vec3 p, SceneObject* o) { InTrigger(p, o); }, this);
  if (!HandContent) HandContent.Reset(This()->GetTransform());
}

void HandStep::SetEnable(bool value) {
  // A hand that stops following, by a lift of the finger or by the sequence moving on while the
  // finger is down, stays where it is, wholly on the screen.
  if (!value && isActive) KeepWhollyOnScreen(This()->GetTransform());
  UIInteractiveItem::SetEnable(value);
  if (value) {
    finger_.Take();
    ToStep1();
    goods.Reset();
    isAction = false;
  }
  // Set last, because the test at the top needs to know whether the hand was following before this
  // call.
  isActive = value;
}

void HandStep::StartNewRound() {
  ToStep1();
  goods.Reset();
}

void HandStep::OnFrame() {
  if (!isActive || isAction) return;
  if (finger_.Held()) {
    This()->GetTransform()->SetPosition(finger_.World());
  } else {
    if (followStartType == FollowStartType::ClickStart) {
      // Cleared before SetEnable(false), whose on-screen correction would otherwise run after this
      // reset and could move the hand off its origin.
      isActive = false;
      This()->GetTransform()->SetLocalPosition({0, 0, 0});
    }
    Cancel();
    SetEnable(false);
    return;
  }
  CheckTouches();
}

void HandStep::CheckTouches() {
  if (currentStep <= 1) myTriggerCheck.Check();
}
