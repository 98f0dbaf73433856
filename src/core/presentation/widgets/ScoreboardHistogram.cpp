/*
 * Runs a board's count, a rising head, the items and the closing report on one clock,
 * spentTimeWith1Num per point. ToNum starts the board and the head and queues the ShowItem and
 * ShowRanking calls by name. showItemIndex carries over between those calls, so each one turns on
 * the next item.
 */
#include "src/core/presentation/widgets/ScoreboardHistogram.h"

#include "engine/tween/Tween.h"
#include "src/core/presentation/widgets/ScoreboardHistogramGroup.h"

void ScoreboardHistogram::OnFirstFrame() {
  if (scoreboard) scoreboard->SetSpentTimeWith1Num(spentTimeWith1Num);
}

void ScoreboardHistogram::ToNum(int newValue, int newRanking) {
  if (scoreboard) scoreboard->ToNum(newValue);
  const int tens = newValue / 10;
  const float total = spentTimeWith1Num * static_cast<float>(newValue);
  // For 35 points at 0.1 and an itemHeight of 25, the head climbs 75 in 3.5 seconds, and the items
  // are due at 0, 1 and 2 seconds.
  if (UIRect* head = header ? header->GetRect() : nullptr)
    Tweens::AnchorMove(head, {startPos.x, startPos.y + itemHeight * static_cast<float>(tens)}, total)
        .SetEase(Ease::Linear);
  for (int i = 0; i < tens; ++i) CallLater("ShowItem", 10 * spentTimeWith1Num * static_cast<float>(i));
  // Kept in a field because the delayed ShowRanking takes no argument.
  ranking = newRanking;
  CallLater("ShowRanking", total);
}

void ScoreboardHistogram::ShowItem() {
  // Calls beyond the last item do nothing, so a count may hold more tens than there are items.
  if (showItemIndex < 0 || showItemIndex >= static_cast<int>(items.size())) return;
  if (SceneObject* item = items[static_cast<size_t>(showItemIndex++)].Get()) item->SetActive(true);
}

void ScoreboardHistogram::ShowRanking() {
  // With three rankingItems, ranks up to 3 report to the group and rank 4 does not.
  if (ranking <= static_cast<int>(rankingItems.size()) && scoreboardParent) scoreboardParent->ChildEnd();
}

void ScoreboardHistogram::Register() {
  using H = ScoreboardHistogram;
  TypeRegistry::Get()
      .ComponentType<H>("ScoreboardHistogram")
      .Field("scoreboard", &H::scoreboard)
      .Field("itemHeight", &H::itemHeight)
      .Field("startPos", &H::startPos)
      .Field("header", &H::header)
      .Field("items", &H::items)
      .Field("rankingItems", &H::rankingItems)
      .Field("spentTimeWith1Num", &H::spentTimeWith1Num)
      .Field("showItemIndex", &H::showItemIndex)
      .Field("ranking", &H::ranking)
      .Field("scoreboardParent", &H::scoreboardParent)
      .Method("ShowItem", &H::ShowItem)
      .Method("ShowRanking", &H::ShowRanking);
}
