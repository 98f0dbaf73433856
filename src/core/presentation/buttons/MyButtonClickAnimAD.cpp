#include "src/core/presentation/buttons/MyButtonClickAnimAD.h"

#include "engine/time/Scheduler.h"
#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/buttons/MyButtonClickAnim.h"
#include "src/core/presentation/particles/ParticleManager.h"

void MyButtonClickAnimAD::OnFirstFrame() {
  Ref<MyButtonClickAnimAD> self(this);
  Scheduler::Run(0.1, [self] {
    if (MyButtonClickAnimAD* s = self.Get()) s->Init();
  });
}

void MyButtonClickAnimAD::Init() {
  HookClick(this, [this] { BtnClick(); });
}

void MyButtonClickAnimAD::BtnClick() {
  LockButtonFor(this, disableTime);
  if (!PassRepeatGuard(lastClickTime)) return;
  MyPlaySound::Play(clickSoundName, 0);
  if (useScale) {
    const Vec3 rest = RestScale();
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(GetTransform(), rest * 1.3f, 0.2f)).Append(Tweens::Scale(GetTransform(), rest, 0.1f));
  }
  if (particleName.empty()) return;
  const Vec3 at = GetTransform()->Position();
  if (particleName == "SmallSuccess")
    ParticleManager::SmallSuccess(at);
  else
    ParticleManager::Instance()->Show(at, particleName);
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
