/*
 * Loops a single tween: both ends are read once on the first frame, then each finished move puts
 * the hand back at its start and begins the next.
 */
#include "src/interaction/guides/XiaoShouMove.h"

#include "engine/tween/Tween.h"

void XiaoShouMove::OnFirstFrame() {
  if (!xiaoshou || !point) {
    Log::Warning("XiaoShouMove: hand or point missing on " + Name());
    return;
  }
  startvector3 = xiaoshou->GetTransform()->Position();
  end_ = point->GetTransform()->Position();
  Slide();
}

// The completion callback calls this again, and the chain ends at the first call that finds the
// hand gone.
void XiaoShouMove::Slide() {
  SceneObject* hand = xiaoshou.Get();
  if (!hand) return;
  Tweens::Move(hand->GetTransform(), end_, m_time).OnComplete(this, [this] {
    if (SceneObject* h = xiaoshou.Get()) h->GetTransform()->SetPosition(startvector3);
    Slide();
  });
}

void XiaoShouMove::Register() {
  TypeRegistry::Get()
      .ComponentType<XiaoShouMove>("XiaoShouMove")
      .Field("xiaoshou", &XiaoShouMove::xiaoshou)
      .Field("point", &XiaoShouMove::point)
      .Field("m_time", &XiaoShouMove::m_time)
      .Field("startvector3", &XiaoShouMove::startvector3)
      .Field("finEvent", &XiaoShouMove::finEvent)
      .Method("Play", &XiaoShouMove::Play)
      .Method("Finish", &XiaoShouMove::Finish);
}
