#pragma once
#include <functional>

#include "src/core/EngineUse.h"

// A game's points on the scene's shared progress bar: shown at zero before the first point, moved
// to each new share of the goal in short steps, hidden once the goal is reached.
class ScoreBar {
 public:
  // How far score stands towards goal; full when there is no goal.
  static float Share(int score, int goal);
  // One point more: the bar shown at zero before the first, then moved to the new share. True when
  // the point reaches the goal (or passes it).
  static bool Add(int& score, int goal);
  // One point more, the bar shown at zero before the first but not moved: for a game that moves it
  // later.
  static void Count(int& score);
  // The bar moved to score's share of goal, for a point taken back or a move that waits.
  static void Move(int score, int goal);
  // The goal reached: the bar hidden delay seconds from now (even when owner is gone by then), and,
  // at the same time, done on owner.
  static void Close(const Object* owner, float delay, std::function<void()> done = {});
};
