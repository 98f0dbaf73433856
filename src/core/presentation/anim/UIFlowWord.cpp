/*
 * Starts a linear rise, a delayed fade and a timed destroy together in Play, so their times must
 * agree.
 */
#include "src/core/presentation/anim/UIFlowWord.h"

#include "engine/tween/Tween.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"

void UIFlowWord::OnFirstFrame() {
  if (AutoPlay) Play();
}

void UIFlowWord::Play() {
  Transform* t = GetTransform();
  Tweens::Move(t, t->Position() + Vec3{0, 500 * CoordinateConversion::UIDistance2World, 0}, 3).SetEase(Ease::Linear);
  // 2.5 s of waiting and 0.5 s of fading end at 3 s, just as the object goes.
  MySuperInvoke::Run(t, 2.5f, [t] { MyUGUI::Fade(t, 0.0f, 0.5f); });
  Destroy(GetObject(), 3);
}

void UIFlowWord::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIFlowWord>("UIFlowWord").Field("AutoPlay", &UIFlowWord::AutoPlay).Method("Play", &UIFlowWord::Play);
}
