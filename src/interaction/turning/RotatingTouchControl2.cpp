/*
 * Turns stirring around a pivot into steps of progress. A press on touchArea stores the finger in
 * stirrer_ and sets startCheck; OnFrame then points the pivot at that finger and calls Step when
 * the angle has changed enough. Step raises completion and ends the stir at 1. The area starts
 * faded out, and Play brings it in.
 */
#include "src/interaction/turning/RotatingTouchControl2.h"

#include <cmath>

#include "engine/fx/ParticleSystem.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/turning/TurnHelpers.h"

namespace {
using turnkit::kRadToDeg;
using turnkit::Wrap360;
using turnkit::TurnItem;
using turnkit::PlayParticle;
}  // namespace

void RotatingTouchControl2::OnFirstFrame() {
  isFinish = false;
  if (Transform* area = touchArea.Get()) {
    area->GetObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(
        [this] {
          stirrer_.Take();
          startCheck = true;
          if (Transform* arrow = guideArrow.Get()) MyUGUI::Fade(arrow, 0.0f, 0.5f);
        },
        this);
    MyUGUI::FadeWithRay(area, 0.0f, 0);
  }
  // Wrapped into the same range as the angle in OnFrame, so the first comparison starts from the
  // pivot's real position.
  if (Transform* pivot = touchRotate.Get()) lastTouchAngle = {0, 0, Wrap360(pivot->LocalEulerAngles().z)};
}

void RotatingTouchControl2::Play() { MyUGUI::FadeWithRay(touchArea.Get(), 1.0f, 0); }

void RotatingTouchControl2::Finish() {
  // Ends the stir even while the finger is still down; only a new press starts another. OnFrame
  // then returns before its arrow code, so the arrow stays hidden.
  startCheck = false;
  MyUGUI::FadeWithRay(touchArea.Get(), 0.0f, 0);
}

void RotatingTouchControl2::OnFrame() {
  if (!startCheck) return;
  // The release is found by polling, and the arrow that the press faded out comes back here.
  if (!stirrer_.Held()) {
    startCheck = false;
    if (Transform* arrow = guideArrow.Get()) MyUGUI::Fade(arrow, 1.0f, 0.5f);
    return;
  }
  Transform* pivot = touchRotate.Get();
  if (!pivot) return;
  Vec3 p = stirrer_.World();
  Vec3 c = pivot->Position();
  // Its rotation about the screen axis follows the direction from the pivot to the finger.
  float a = Wrap360(std::atan2(p.y - c.y, p.x - c.x) * kRadToDeg);
  pivot->SetLocalEulerAngles({0, 0, a});
  auto now = static_cast<float>(Clock::Time());
  // Compared with the angle of the last step, not of the last frame, so slow stirring adds up.
  // From 40, an angle of 65 is only 25 away and does nothing; 75 is 35 away, makes a step and
  // becomes the new reference.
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
  // A durationTime of 2 adds 0.05 a step, so about 20 steps finish it.
  completion += 0.1f / durationTime;
  ValueChangeEvent.Invoke(completion);
  if (completion >= 1 && !isFinish) {
    isFinish = true;
    finMsg.SendMessage();
    Finish();
  }
}

void RotatingTouchControl2::Register() {
  auto& r = TypeRegistry::Get();
  using S = RotatingTouchControl2;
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
}
