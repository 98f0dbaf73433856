/*
 * Two click reactions that share their hook and their pop and differ in the scale they come to
 * rest at. PlayScale asks the virtual RestScale for it, so the derived class changes the pop
 * without replacing the sequence.
 */
#include "src/core/presentation/buttons/MyButtonClickAnimAD.h"

#include "engine/time/Scheduler.h"
#include "engine/tween/Tween.h"

void MyButtonClickAnimAD::OnFirstFrame() {
  Scheduler::Run(this, 0.1, [this] { Init(); });
}

void MyButtonClickAnimAD::PlayScale() {
  const Vec3 rest = RestScale();
  Sequence s = Tweens::NewSequence();
  // The peak is relative to the rest scale: a rest of 0.5 pops to 0.65 in 0.2 s and returns to 0.5
  // in 0.1 s.
  s.Append(Tweens::Scale(GetTransform(), rest * 1.3f, 0.2f)).Append(Tweens::Scale(GetTransform(), rest, 0.1f));
}

void MyButtonClickAnimAD::Register() {
  using B = MyButtonClickAnimAD;
  TypeRegistry::Get()
      .ComponentType<B>("MyButtonClickAnimAD")
      .Field("useScale", &B::useScale)
      .Field("clickSoundName", &B::clickSoundName)
      .Field("particleName", &B::particleName)
      .Field("disableTime", &B::disableTime)
      .Field("lastClickTime", &B::lastClickTime)
      .Method("Init", &B::Init)
      .Method("BtnClick", &B::BtnClick)
      .Method("Play", &B::Play);
}

// Read at creation, before a click can start a pop; a scale read in the middle of a pop would
// become the new rest.
void MyButtonClickAnim_AD::OnCreated() { defScale = GetTransform()->LocalScale(); }

void MyButtonClickAnim_AD::Register() {
  using B = MyButtonClickAnim_AD;
  TypeRegistry::Get()
      .ComponentType<B>("MyButtonClickAnim_AD")
      .Field("useScale", &B::useScale)
      .Field("clickSoundName", &B::clickSoundName)
      .Field("particleName", &B::particleName)
      .Field("disableTime", &B::disableTime)
      .Field("defScale", &B::defScale)
      .Field("lastClickTime", &B::lastClickTime)
      .Method("Init", &B::Init)
      .Method("BtnClick", &B::BtnClick)
      .Method("Play", &B::Play);
}
