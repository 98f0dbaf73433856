/*
 * Runs an endless pulse of colour or scale: each tween's completion calls the same method with
 * from and to swapped. A loop ends once m_trans is dead or, for colour, has no image.
 */
#include "src/core/presentation/decor/Scale_animi.h"

#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Image.h"

void Scale_animi::OnFirstFrame() {
  m_trans.Reset(GetTransform());
  if (iscolor) {
    // The first leg leads from the image's own colour to half-transparent white; white is reached
    // after the second.
    PingPongColor(Color(1, 1, 1, 1), Color(1, 1, 1, 0.5f));
    return;
  }
  // A scale of 1 with speeds 0.2 swings between 1 and 0.8.
  const Vec3 s0 = GetTransform()->LocalScale();
  MyPingPongScale(s0, s0 - Vec3(speeds, speeds, speeds));
}

void Scale_animi::MyPingPong(float from, float to) {
  Transform* t = m_trans.Get();
  if (!t) return;
  Tweens::LocalMoveY(t, to, m_time).OnComplete(this, [this, from, to] { MyPingPong(to, from); });
}

// from is not applied to the object; it only serves as the target of the way back.
void Scale_animi::MyPingPongScale(Vec3 from, Vec3 to) {
  Transform* t = m_trans.Get();
  if (!t) return;
  Tweens::Scale(t, to, m_time).OnComplete(this, [this, from, to] { MyPingPongScale(to, from); });
}

void Scale_animi::PingPongColor(Color from, Color to) {
  Transform* t = m_trans.Get();
  Image* image = t ? t->GetObject()->GetComponent<Image>() : nullptr;
  if (!image) return;
  Tweens::ColorTo(image, to, m_time).OnComplete(this, [this, from, to] { PingPongColor(to, from); });
}

void Scale_animi::Register() {
  using S = Scale_animi;
  TypeRegistry::Get()
      .ComponentType<S>("Scale_animi")
      .Field("m_time", &S::m_time)
      .Field("m_trans", &S::m_trans)
      .Field("speeds", &S::speeds)
      .Field("iscolor", &S::iscolor);
}
