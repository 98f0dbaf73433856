/*
 * Turns finger movement into rotation and progress. RotateBtn keeps a knob on a circle around
 * Center and reports its angle. RotatingTouchControl counts movement of a finger over its object,
 * while RotatingTouchControl2 counts how far a finger has turned a pivot; both add a share to
 * completion with each count, report it through ValueChangeEvent and finish once when it reaches
 * 1. RotatingTouchValueEvent uses the first control's event to blend one picture into another.
 * TargetPos marks a place in the scene and can move itself to the root.
 */
#include "src/interaction/RotateBtn.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/ParticleSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/interaction/PointerWorld.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

// Brings an angle into the range from 0 to 360. fmod keeps the sign, so -450 becomes -90 and then
// 270.
float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

void TurnItem(Transform* item, float angle) {
  if (!item) return;
  // Ends the item's running tweens first, so that quick counts don't leave several 0.2 s turns
  // working on it together.
  Tweens::Kill(item, false);
  MyUGUI::RotateAdd(item, {0, 0, angle}, 0.2f);
}

void PlayParticle(ParticleSystem* p) {
  if (!p) return;
  // The object is switched on before playing, as the effect may be kept inactive in the scene
  // until its first use.
  p->GetObject()->SetActive(true);
  p->Play();
}

}  // namespace

void RotateBtn::OnFirstFrame() {
  // The radius of the knob's circle comes from where the knob was placed in the scene.
  if (Transform* c = Center.Get()) distance = Vec3::Distance(GetTransform()->Position(), c->Position());
}

void RotateBtn::OnPress(PointerEventData&) { startMove = true; }
void RotateBtn::OnRelease(PointerEventData&) { startMove = false; }

// Puts the knob straight below the center at its usual radius. It neither changes angle nor
// invokes onValueChanged.
void RotateBtn::ResetPos() {
  Transform* c = Center.Get();
  if (!c) return;
  GetTransform()->SetPosition(c->Position() + Vec3{0, -distance, 0});
  GetTransform()->SetLocalEulerAngles({0, 0, 0});
}

void RotateBtn::OnFrame() {
  if (!startMove) return;
  Transform* c = Center.Get();
  if (!c) return;
  Vec3 p = PointerWorld();
  Vec3 center = c->Position();
  float dx = p.x - center.x, dy = p.y - center.y;
  float len = std::sqrt(dx * dx + dy * dy);
  // A finger exactly on the center gives no direction, and the division below would be by zero.
  if (len <= 0) return;
  // Only the direction of the finger counts, not how far away it is. With the center at 0,0,
  // distance 2 and the finger at 3,4, len is 5 and the knob lands at 1.2,1.6.
  Vec3 knob{center.x + dx / len * distance, center.y + dy / len * distance, 0};
  GetTransform()->SetPosition(knob);
  float theta = std::atan2(knob.y - center.y, knob.x - center.x) * kRadToDeg;
  float rotation = Wrap360(theta - 90);
  GetTransform()->SetLocalEulerAngles({0, 0, rotation});
  Log::Info(Cat(knob.x < center.x ? "y>0 :" : "y <=0 :", theta));
  // Reports 0 with the knob below the center, 90 at the right and -90 at the left. At the right,
  // for example, theta is 0, rotation wraps from -90 to 270, and 270 - 180 gives 90.
  angle = rotation - 180;
  onValueChanged.Invoke(angle);
}

void RotatingTouchControl::OnFirstFrame() { isFinish = false; }

void RotatingTouchControl::OnPointerEnter(PointerEventData& data) {
  Log::Info("RotatingTouchControl enter");
  // Fingers are kept in order of arrival, each once; the one at the front does the turning.
  if (std::find(over_.begin(), over_.end(), data.pointerId) == over_.end()) over_.push_back(data.pointerId);
  startCheck = true;
}

void RotatingTouchControl::OnPointerExit(PointerEventData& data) {
  Log::Info("RotatingTouchControl exit");
  // Has to be read before the erase, which may put another finger at the front. If a finger that
  // wasn't turning leaves, lastTouchPos stays as it is.
  const bool turning = !over_.empty() && over_.front() == data.pointerId;
  std::erase(over_, data.pointerId);
  startCheck = !over_.empty();
  // A finger that takes over counts from where it is, not from where the other one left off.
  Vec3 at;
  if (turning && TurningPointer(at)) lastTouchPos = at;
}

// Gives the screen position of the front finger, dropping from the list those that EventSystem no
// longer knows. When it returns false the list is empty and screen is unchanged.
bool RotatingTouchControl::TurningPointer(Vec3& screen) {
  while (!over_.empty()) {
    if (const PointerEventData* d = EventSystem::Pointer(over_.front())) {
      screen = {d->position.x, d->position.y, 0};
      return true;
    }
    over_.erase(over_.begin());
  }
  return false;
}

void RotatingTouchControl::Play() { MyUGUI::FadeWithRay(GetTransform(), 1.0f, 0.5f); }
void RotatingTouchControl::Finish() { MyUGUI::FadeWithRay(GetTransform(), 0.0f, 0.5f); }

void RotatingTouchControl::OnFrame() {
  if (!startCheck) return;
  auto now = static_cast<float>(Clock::Time());
  Vec3 pos;
  if (!TurningPointer(pos)) {
    startCheck = false;
    return;
  }
  // Counts at most once per 0.1 s, and only if the finger has moved since the last count, so a
  // resting finger makes no progress. lastTouchPos changes only on a count, so slow movement adds
  // up.
  if (now - lastCheckTime > 0.1f && Vec3::Distance(pos, lastTouchPos) > 0.01f) {
    lastTouchPos = pos;
    lastCheckTime = now;
    Turn();
  }
}

void RotatingTouchControl::Turn() {
  ProgressBar* bar = ProgressBar::Instance();
  // The flag keeps the warning to one, since this runs on each count.
  if (!bar && !loggedNoBar_) {
    loggedNoBar_ = true;
    Log::Warning("RotatingTouchControl: no progress bar in the scene for " + Name() + "; it turns without one");
  }
  // Tested before completion grows, so the bar is opened on the first count only.
  if (ShowProgressBar && completion <= 0 && bar) bar->ShowWithZero();
  PlayParticle(particle.Get());
  MyPlaySound::Play("咔");
  TurnItem(rotateItem.Get(), ItemRotateAngle);
  // durationTime is thus roughly the seconds of steady movement needed: with 3, each count adds
  // about 0.033, and some 30 counts at least 0.1 s apart take about 3 s.
  completion += 0.1f / durationTime;
  ValueChangeEvent.Invoke(completion);
  if (bar) bar->UpdateValue(completion, 0.2f);
  // Movement can still be counted while the object fades out, so isFinish keeps the message and
  // the event from going out twice.
  if (completion >= 1 && !isFinish) {
    if (bar) bar->Hide(false);
    isFinish = true;
    finMsg.SendMessage();
    finEvent.Invoke();
    MyUGUI::FadeWithRay(GetTransform(), 0.0f, 0.5f);
  }
}

void RotatingTouchValueEvent::OnFirstFrame() {
  auto* control = GetObject()->GetComponent<RotatingTouchControl>();
  if (!control) return;
  // Sets the state for completion 0. Later, a value of 0.3 fades the first picture to 0.7 and the
  // second to 0.3.
  MyUGUI::FadeImmediate(ToHideItem.Get(), 1);
  MyUGUI::FadeImmediate(ToShowItem.Get(), 0);
  control->ValueChangeEvent.AddListener(
      [this](float v) {
        MyUGUI::Fade(ToHideItem.Get(), 1 - v, 0.1f);
        MyUGUI::Fade(ToShowItem.Get(), v, 0.1f);
      },
      this);
}

void RotatingTouchControl2::OnFirstFrame() {
  isFinish = false;
  if (Transform* area = touchArea.Get()) {
    area->GetObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(
        [this, area] {
          // The finger whose press this is stirs: the one that went down on the area this frame.
          stirrer_ = -1;
          // Several fingers may be down, so both the touch phase and the object that was hit are
          // checked. If none fits, stirrer_ stays -1 and StirringPointer follows the mouse
          // instead.
          for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            const PointerEventData* d = t.phase == TouchPhase::Began ? EventSystem::Pointer(t.fingerId) : nullptr;
            SceneObject* hit = d ? d->pointerPressRaycast.object.Get() : nullptr;
            if (hit && hit->GetTransform()->IsChildOf(area)) {
              stirrer_ = t.fingerId;
              break;
            }
          }
          startCheck = true;
          if (Transform* arrow = guideArrow.Get()) MyUGUI::Fade(arrow, 0.0f, 0.5f);
        },
        this);
    // The area starts faded out; Play brings it in.
    MyUGUI::FadeWithRay(area, 0.0f, 0);
  }
  // Counting starts from the pivot's angle in the scene, wrapped to the same range as the angles
  // in OnFrame.
  if (Transform* pivot = touchRotate.Get()) lastTouchAngle = {0, 0, Wrap360(pivot->LocalEulerAngles().z)};
}

void RotatingTouchControl2::Play() { MyUGUI::FadeWithRay(touchArea.Get(), 1.0f, 0); }

void RotatingTouchControl2::Finish() {
  startCheck = false;
  MyUGUI::FadeWithRay(touchArea.Get(), 0.0f, 0);
}

// Returns whether the stirring pointer is still down. A touch that has ended or is no longer
// listed gives false, and so does a mouse with its button up.
bool RotatingTouchControl2::StirringPointer(Vec3& screen) const {
  if (stirrer_ < 0) {
    screen = Input::MousePosition();
    return Input::GetMouseButton(0);
  }
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch t = Input::GetTouch(i);
    if (t.fingerId != stirrer_) continue;
    screen = {t.position.x, t.position.y, 0};
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  }
  return false;
}

void RotatingTouchControl2::OnFrame() {
  if (!startCheck) return;
  Vec3 screen;
  // Once the finger lifts, stirring stops and the arrow comes back; only a new press on the area
  // sets startCheck again.
  if (!StirringPointer(screen)) {
    startCheck = false;
    if (Transform* arrow = guideArrow.Get()) MyUGUI::Fade(arrow, 1.0f, 0.5f);
    return;
  }
  Transform* pivot = touchRotate.Get();
  if (!pivot) return;
  Vec3 p = CoordinateConversion::Screen2World(screen);
  Vec3 c = pivot->Position();
  // Its rotation about the screen axis follows the direction from the pivot to the finger.
  float a = Wrap360(std::atan2(p.y - c.y, p.x - c.x) * kRadToDeg);
  pivot->SetLocalEulerAngles({0, 0, a});
  auto now = static_cast<float>(Clock::Time());
  // Compares with the last counted angle, not with the last frame, so slow stirring adds up: after
  // a count at 10 degrees, 35 is not enough but 45 counts.
  if (now - lastCheckTime > 0.1f && std::fabs(a - lastTouchAngle.z) > 30) {
    lastTouchAngle = {0, 0, a};
    lastCheckTime = now;
    Step();
  }
}

void RotatingTouchControl2::Step() {
  Log::Info("RotateOneTime");
  PlayParticle(particle.Get());
  auto now = static_cast<float>(Clock::Time());
  if (now - lastSoundTime > 0.1f) {
    MyPlaySound::Play("搅拌");
    lastSoundTime = now;
  }
  TurnItem(rotateItem.Get(), ItemRotateAngle);
  completion += 0.1f / durationTime;
  ValueChangeEvent.Invoke(completion);
  // Finish clears startCheck, so counting ends here until the area is pressed again.
  if (completion >= 1 && !isFinish) {
    isFinish = true;
    finMsg.SendMessage();
    Finish();
  }
}

SceneObject* TargetPos::CreateTargetPosGO() {
  SceneObject* o = SceneObject::Create("targetPos");
  o->AddComponent<TargetPos>();
  return o;
}

Transform* TargetPos::CreateNewTran(const std::string& name, Transform* parent) {
  SceneObject* o = SceneObject::Create(name, parent);
  // Placed at the parent's origin before TargetPos is added, since that part may move the object
  // to the root in OnCreated.
  o->GetTransform()->SetLocalPosition({0, 0, 0});
  o->AddComponent<TargetPos>();
  return o->GetTransform();
}

void TargetPos::OnCreated() {
  if (!Auto2Root) return;
  Transform* root = GetTransform()->Root();
  // An object that is already the root is left alone, as it can't be its own parent.
  if (root && root != GetTransform()) GetTransform()->SetParent(root, true);
}

void EatFoodMouthCtrl::ChangeFoodImage(Component* value) { foodImage.Reset(value); }

void EatFoodMouthCtrl::OnFrame() {
  if (!isPlaying || !foodImage) return;
  LimitExec::Instance()->IsUsable("Check", 0.1f, this);
}

void RegisterRotationControls() {
  auto& r = TypeRegistry::Get();
  r.ComponentType<RotateBtn>("RotateBtn")
      .Field("Center", &RotateBtn::Center)
      .Field("angle", &RotateBtn::angle)
      .Field("onValueChanged", &RotateBtn::onValueChanged)
      .Method("ResetPos", &RotateBtn::ResetPos);
  using T = RotatingTouchControl;
  r.ComponentType<T>("RotatingTouchControl")
      .Field("ValueChangeEvent", &T::ValueChangeEvent)
      .Field("finMsg", &T::finMsg)
      .Field("finEvent", &T::finEvent)
      .Field("durationTime", &T::durationTime)
      .Field("completion", &T::completion)
      .Field("particle", &T::particle)
      .Field("rotateItem", &T::rotateItem)
      .Field("ItemRotateAngle", &T::ItemRotateAngle)
      .Field("ShowProgressBar", &T::ShowProgressBar)
      .Method("Play", &T::Play)
      .Method("Finish", &T::Finish);
  r.ComponentType<RotatingTouchValueEvent>("RotatingTouchValueEvent")
      .Field("ToHideItem", &RotatingTouchValueEvent::ToHideItem)
      .Field("ToShowItem", &RotatingTouchValueEvent::ToShowItem)
      .Field("finEvent", &RotatingTouchValueEvent::finEvent)
      .Method("Play", &RotatingTouchValueEvent::Play)
      .Method("Finish", &RotatingTouchValueEvent::Finish);
  using S = RotatingTouchControl2;
  // This control has no finEvent and no progress bar setting; its end is told through finMsg
  // alone.
  r.ComponentType<S>("RotatingTouchControl2")
      .Field("ValueChangeEvent", &S::ValueChangeEvent)
      .Field("finMsg", &S::finMsg)
      .Field("durationTime", &S::durationTime)
      .Field("completion", &S::completion)
      .Field("particle", &S::particle)
      .Field("rotateItem", &S::rotateItem)
      .Field("ItemRotateAngle", &S::ItemRotateAngle)
      .Field("touchArea", &S::touchArea)
      .Field("touchRotate", &S::touchRotate)
      .Field("guideArrow", &S::guideArrow)
      .Method("Play", &S::Play)
      .Method("Finish", &S::Finish);
  r.ComponentType<TargetPos>("TargetPos")
      .Field("Auto2Root", &TargetPos::Auto2Root)
      .Field("radius", &TargetPos::radius)
      .Field("alwaysDisplay", &TargetPos::alwaysDisplay);
  using E = EatFoodMouthCtrl;
  r.ComponentType<E>("EatFoodMouthCtrl")
      .Field("foodImage", &E::foodImage)
      .Field("eatTime", &E::eatTime)
      .Field("eatStartEvent", &E::eatStartEvent)
      .Field("fin1TimeEvent", &E::fin1TimeEvent)
      .Field("finEvent", &E::finEvent)
      .Method("Play", &E::Play)
      .Method("ChangeFoodImage", &E::ChangeFoodImage)
      .Method("Finish", &E::Finish)
      .Method("Finish1Time", &E::Finish1Time);
}
