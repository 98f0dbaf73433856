/*
 * Gives each bar its score and its rank, 1 for the higher and 2 for the lower, so 56 against 80
 * passes ranks 2 and 1. Either bar may be absent.
 */
#include "src/core/presentation/widgets/ScoreboardHistogramGroup.h"

void ScoreboardHistogramGroup::OnFirstFrame() {
  if (scoreboardHistogram1) scoreboardHistogram1->scoreboardParent = this;
  if (scoreboardHistogram2) scoreboardHistogram2->scoreboardParent = this;
}

void ScoreboardHistogramGroup::ToNum(int value1, int value2) {
  // Zeroed before the bars start, so a ChildEnd that arrives during their ToNum calls is still
  // counted.
  endCount = 0;
  const bool firstAhead = value2 < value1;
  if (scoreboardHistogram1) scoreboardHistogram1->ToNum(value1, firstAhead ? 1 : 2);
  if (scoreboardHistogram2) scoreboardHistogram2->ToNum(value2, firstAhead ? 2 : 1);
}

void ScoreboardHistogramGroup::Register() {
  using G = ScoreboardHistogramGroup;
  TypeRegistry::Get()
      .ComponentType<G>("ScoreboardHistogramGroup")
      .Field("scoreboardHistogram1", &G::scoreboardHistogram1)
      .Field("scoreboardHistogram2", &G::scoreboardHistogram2)
      .Field("endCount", &G::endCount)
      .Method("ChildEnd", &G::ChildEnd)
      .Method("End", &G::End)
      .Method("FunTest", &G::FunTest);
}
