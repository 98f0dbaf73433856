/*
 * Staggers the items once by a start delay; after that each one loops by itself, its finished move
 * calling ItemPlay again.
 */
#include "src/core/presentation/decor/AnimBG.h"

#include "engine/tween/Tween.h"

void AnimBG::OnFirstFrame() {
  for (auto& item : items)
    if (item) item->GetObject()->SetActive(false);
  const int n = static_cast<int>(items.size());
  // With 5 items and a moveTime of 5 the delays are 0, 1, 2, 3 and 4 s.
  for (int i = 0; i < n; ++i) ItemPlay(i, moveTime / static_cast<float>(n) * static_cast<float>(i));
}

void AnimBG::ItemPlay(int itemIndex, float delay) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(items.size())) return;
  Transform* item = items[itemIndex].Get();
  if (!item || !startPos || !endPos) return;
  item->GetObject()->SetActive(true);
  item->SetPosition(startPos->Position());
  // Later rounds use no delay: all moves last moveTime, so the first offsets keep the items apart.
  Tweens::Move(item, endPos->Position(), moveTime)
      .SetEase(Ease::Linear)
      .SetDelay(delay)
      .OnComplete(this, [this, itemIndex] { ItemPlay(itemIndex, 0); });
}

void AnimBG::Register() {
  using A = AnimBG;
  TypeRegistry::Get()
      .ComponentType<A>("AnimBG")
      .Field("items", &A::items)
      .Field("startPos", &A::startPos)
      .Field("endPos", &A::endPos)
      .Field("moveTime", &A::moveTime)
      .Field("target", &A::target)
      .Method("Play", &A::Play);
}
