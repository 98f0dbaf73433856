/*
 * Makes an object burst once, on whichever comes first, a press or the pointer entering it. Both
 * listeners lead to Boom, which starts the shrinking and then at once places the effect, plays the
 * sound and sends the message.
 */
#include "src/interaction/touch/ClickBoom.h"

#include "engine/tween/Tween.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/PointerDown.h"
#include "src/core/PointerEnter.h"
#include "src/core/presentation/anim/MyUGUI.h"

void ClickBoom::OnFirstFrame() {
  if (auto* down = MethodExtensionForEngine::GetOrAddComponent<PointerDown>(GetObject())) down->trigger.AddListener([this] { Boom(); }, this);
  if (auto* enter = MethodExtensionForEngine::GetOrAddComponent<PointerEnter>(GetObject())) enter->trigger.AddListener([this] { Boom(); }, this);
}

void ClickBoom::Boom() {
  // A single touch can raise both triggers; the flag lets only the first through and is not reset
  // here.
  if (isTrigger) return;
  isTrigger = true;
  // While it shrinks away, a tap beside the last one reaches what lies under it.
  MyUGUI::TakeNoTaps(GetTransform());
  // The object is hidden after shrinking, not destroyed.
  Tweens::Scale(GetTransform(), 0.1f, 0.5f).OnComplete(this, [this] { MyUGUI::FadeImmediate(GetObject(), 0); });
  if (SceneObject* prefab = effectPrefab.Get())
    if (SceneObject* fx = CreateCopy(prefab, GetTransform()->Parent())) {
      // The copy hangs beside this object, not under it, so the shrinking does not affect it.
      fx->GetTransform()->SetLocalScale(Vec3{1, 1, 1});
      fx->GetTransform()->SetPosition(GetTransform()->Position());
      fx->SetActive(true);
    }
  MyPlaySound::Play(soundName);
  finMessage.SendMessage();
}

void ClickBoom::Register() {
  TypeRegistry::Get()
      .ComponentType<ClickBoom>("ClickBoom")
      .Field("effectPrefab", &ClickBoom::effectPrefab)
      .Field("soundName", &ClickBoom::soundName)
      .Field("finMessage", &ClickBoom::finMessage);
}
