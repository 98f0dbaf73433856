/*
 * Keeps an item at zero alpha, places it on the first point of its movePath on the first frame,
 * and on Show makes it visible and sends it along the path. Sparkle and sound follow one second
 * later.
 */
#include "src/interaction/shows/ItemDisplayAnim2.h"

#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/anim/UIMovePath.h"
#include "src/core/presentation/particles/ParticleManager.h"

void ItemDisplayAnim2::OnCreated() { MyUGUI::FadeWithRay(GetTransform(), 0, 0); }

void ItemDisplayAnim2::OnFirstFrame() {
  // Without a path the item stays where it is, and Show still reveals it there.
  if (UIMovePath* path = movePath.Get())
    GetTransform()->SetPosition(path->GetFirstPos());
  else
    Log::Warning("ItemDisplayAnim2: no movePath on " + Name());
}

void ItemDisplayAnim2::Show() {
  MyUGUI::FadeWithRay(GetTransform(), 1, 0);
  if (UIMovePath* path = movePath.Get()) path->Move();
  // The callback holds this, so AutoParticle and soundName are read when the second is up, not
  // when Show is called.
  MySuperInvoke::Run(this, 1.0f, [this] {
    if (AutoParticle) ParticleManager::SmallSuccess(GetTransform());
    MyPlaySound::Play(soundName);
  });
}

void ItemDisplayAnim2::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDisplayAnim2, ItemDisplayAnimBase>("ItemDisplayAnim2")
      .Field("IsRotate", &ItemDisplayAnim2::IsRotate)
      .Field("IsScale", &ItemDisplayAnim2::IsScale)
      .Field("IsFade", &ItemDisplayAnim2::IsFade)
      .Field("time", &ItemDisplayAnim2::time)
      .Field("scaleValue", &ItemDisplayAnim2::scaleValue)
      .Field("AutoParticle", &ItemDisplayAnim2::AutoParticle)
      .Field("soundName", &ItemDisplayAnim2::soundName)
      .Field("movePath", &ItemDisplayAnim2::movePath);
}
