/*
 * Turns a game's score into progress bar calls. The game keeps the score, and a value of 0 is what
 * marks the start of a round, so it must be reset before another one.
 */
#include "src/scenes/pethouse/ScoreBar.h"

#include <utility>

#include "src/core/MySuperInvoke.h"
#include "src/scenes/pethouse/PetHouseTools.h"

namespace {
// Each point fills its share in this time.
constexpr float kStepSeconds = 0.2f;
}  // namespace

float ScoreBar::Share(int score, int goal) {
  // 3 of 4 gives 0.75; the result isn't capped, so 5 of 4 gives 1.25.
  return goal > 0 ? static_cast<float>(score) / static_cast<float>(goal) : 1.0f;
}

bool ScoreBar::Add(int& score, int goal) {
  Count(score);
  Move(score, goal);
  return score >= goal;
}

void ScoreBar::Count(int& score) {
  if (score == 0) PetHouseTools::BarShowWithZero();
  ++score;
}

void ScoreBar::Move(int score, int goal) { PetHouseTools::BarMove(Share(score, goal), kStepSeconds); }

void ScoreBar::Close(const Object* owner, float delay, std::function<void()> done) {
  PetHouseTools::BarHide(delay);
  if (done) MySuperInvoke::Run(owner, delay, std::move(done));
}
