/*
 * Runs two separate loops, one for height and one for scale, on the same transform and leg time.
 * Each finished leg calls its own method again with the two ends swapped.
 */
#include "src/core/presentation/decor/Animi.h"

#include "engine/tween/Tween.h"

void Animi::OnFirstFrame() {
  m_trans.Reset(GetTransform());
  const float y0 = GetTransform()->LocalPosition().y;
  const Vec3 s0 = GetTransform()->LocalScale();
  // The ends are fixed here once: an object at y 100 moves between 100 and 110.
  MyPingPong(y0, y0 + 10);
  MyPingPongScale(s0, s0 - Vec3(0.02f, 0.02f, 0.02f));
}

void Animi::MyPingPong(float from, float to) {
  Transform* t = m_trans.Get();
  if (!t) return;
  // The move starts from wherever the object is; from only serves as the target of the next leg.
  Tweens::LocalMoveY(t, to, m_time).OnComplete(this, [this, from, to] { MyPingPong(to, from); });
}

void Animi::MyPingPongScale(Vec3 from, Vec3 to) {
  Transform* t = m_trans.Get();
  if (!t) return;
  Tweens::Scale(t, to, m_time).OnComplete(this, [this, from, to] { MyPingPongScale(to, from); });
}

void Animi::ZhaYan(float from, float to) {
  Transform* t = m_trans.Get();
  if (!t || t->ChildCount() == 0) return;
  Transform* lid = t->GetChild(0);
  lid->GetObject()->SetActive(true);
  Ref<SceneObject> lidObject(lid->GetObject());
  Tweens::Scale(lid, to, 0.1f).OnComplete(this, [lidObject] {
    if (SceneObject* o = lidObject.Get()) o->SetActive(false);
  });
  // The longer tween sets the beat: its end starts the next round, which activates the child
  // again.
  Tweens::Scale(lid, to, 2).OnComplete(this, [this, from, to] { ZhaYan(to, from); });
}

void Animi::Register() {
  TypeRegistry::Get().ComponentType<Animi>("Animi").Field("m_time", &Animi::m_time).Field("m_trans", &Animi::m_trans);
}
