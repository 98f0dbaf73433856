#pragma once
#include <vector>

#include "src/core/presentation/widgets/Scoreboard.h"

class ScoreboardHistogramGroup;

// A bar that rises with its board's count, showing one item per ten points, and reports to its group
// when its count is done.
class ScoreboardHistogram : public Component {
 public:
  Ref<Scoreboard> scoreboard;
  // Growth of the bar per ten points.
  float itemHeight = 25;
  // The head's anchored start position.
  Vec2 startPos;
  Ref<SceneObject> header;
  std::vector<Ref<SceneObject>> items;
  std::vector<Ref<SceneObject>> rankingItems;
  float spentTimeWith1Num = 0.1f;
  int showItemIndex = 0;
  int ranking = 0;
  Ref<ScoreboardHistogramGroup> scoreboardParent;

  void ToNum(int newValue, int newRanking);
  void ShowItem();
  void ShowRanking();

  void OnFirstFrame() override;

  static void Register();
};
