/*
 * Records the children with their rest positions, then starts a cycle in any frame where isPlay is
 * set and isStart is not. StartCycle gives each child its own chain of nested tweens, and isStart
 * keeps later frames from starting a second cycle over a running one.
 */
#include "src/core/presentation/decor/ShuiZhuMove.h"

#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"

void ShuiZhuMove::OnCreated() {
  // Both lists are filled side by side, so index i gives a child and its rest position.
  childs.clear();
  childs_vector.clear();
  for (int i = 0; i < GetTransform()->ChildCount(); ++i) {
    Transform* c = GetTransform()->GetChild(i);
    childs.emplace_back(c);
    childs_vector.push_back(c->LocalPosition());
  }
}

void ShuiZhuMove::OnFrame() {
  if (isPlay && !isStart) StartCycle();
}

void ShuiZhuMove::StartCycle() {
  isStart = true;
  // The first drop's chain closes the cycle; a drop without a canvas group stops after its fall.
  for (size_t i = 0; i < childs.size(); ++i) {
    Transform* c = childs[i].Get();
    if (!c) continue;
    const float y = childs_vector[i].y;
    const bool closes = i == 0;
    Ref<Transform> ref(c);
    // Measured from the recorded y, so drops do not sink further with each cycle: y = 40 falls to
    // -60.
    Tweens::LocalMoveY(c, y - 100, time).OnComplete(this, [this, ref, y, closes] {
      Transform* t = ref.Get();
      CanvasGroup* g = t ? t->GetObject()->GetComponent<CanvasGroup>() : nullptr;
      if (!g) return;
      Ref<CanvasGroup> group(g);
      Tweens::Fade(g, 0, 0.5f).OnComplete(this, [this, ref, group, y, closes] {
        Transform* t2 = ref.Get();
        if (!t2) return;
        // The drop returns while invisible and gets its alpha back only on arrival.
        Tweens::LocalMoveY(t2, y, 0.1f).OnComplete(this, [this, group, closes] {
          if (CanvasGroup* g2 = group.Get()) g2->SetAlpha(0.7f);
          // With time at 3 s, a cycle lasts about 3.6 s.
          if (closes) isStart = false;
        });
      });
    });
  }
}

void ShuiZhuMove::Register() {
  using S = ShuiZhuMove;
  TypeRegistry::Get()
      .ComponentType<S>("ShuiZhuMove")
      .Field("time", &S::time)
      .Field("childs", &S::childs)
      .Field("childs_vector", &S::childs_vector)
      .Field("isPlay", &S::isPlay)
      .Field("isStart", &S::isStart)
      .Field("finEvent", &S::finEvent)
      .Method("Play", &S::Play)
      .Method("Finish", &S::Finish);
}
