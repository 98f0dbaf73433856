/*
 * Steps through tranArray by alpha, without switching objects on or off; ShowNext hides one entry,
 * shows the next and schedules itself again.
 */
#include "src/core/presentation/decor/LoopDisplayItem.h"

#include "engine/ui/CanvasGroup.h"

namespace {
// Null entries are skipped, so a dead entry takes a blank turn.
void SetAlpha(Transform* t, float a) {
  if (!t) return;
  CanvasGroup* g = t->GetObject()->GetComponent<CanvasGroup>();
  if (!g) g = t->GetObject()->AddComponent<CanvasGroup>();
  g->SetAlpha(a);
}
}  // namespace

void LoopDisplayItem::OnFirstFrame() {
  if (tranArray.empty())
    for (int i = 0; i < GetTransform()->ChildCount(); ++i) tranArray.emplace_back(GetTransform()->GetChild(i));
  for (size_t i = 0; i < tranArray.size(); ++i) SetAlpha(tranArray[i].Get(), i == 0 ? 1.0f : 0.0f);
  currentIndex = 0;
  // Steps on at once: with three entries, entry 1 is the first to stay visible.
  ShowNext();
}

void LoopDisplayItem::ShowNext() {
  const int n = static_cast<int>(tranArray.size());
  if (n == 0) return;
  if (currentIndex < 0 || currentIndex >= n) currentIndex = 0;
  // Hide comes before show: with one entry both calls hit the same item, which must end at 1.
  SetAlpha(tranArray[currentIndex].Get(), 0);
  currentIndex = (currentIndex + 1) % n;
  SetAlpha(tranArray[currentIndex].Get(), 1);
  CallLater("ShowNext", time);
}

void LoopDisplayItem::Register() {
  using L = LoopDisplayItem;
  TypeRegistry::Get()
      .ComponentType<L>("LoopDisplayItem")
      .Field("tranArray", &L::tranArray)
      .Field("currentIndex", &L::currentIndex)
      .Field("time", &L::time)
      .Method("ShowNext", &L::ShowNext);
}
