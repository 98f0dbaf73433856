/*
 * Plays a timed script on a ranking list: a score counts towards a target while one row changes
 * places with others, then particles, a sound and finEvent follow. Play and Play2 pass their steps
 * to RunScript, which puts them all on timers at once through Later. A step calls ChangePos for
 * the rows and ScoreChange for the number; ScoreChange just records the count, and OnFrame carries
 * it out. Counting goes on while score differs from scoreNew.
 */
#include "src/core/presentation/screens/ChengJiDanCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"

void ChengJiDanCtrl::OnFirstFrame() {
  if (scoreTxt) scoreTxt->SetText(std::to_string(score));
  // Equal values mean that no count is running, so OnFrame leaves the text alone until ScoreChange
  // is called.
  scoreNew = score;
  for (auto& ps : liZiArray)
    if (ps) ps->GetObject()->SetActive(false);
}

void ChengJiDanCtrl::ScoreChange(int value, float seconds) {
  // Starts from the number now shown, so a count that interrupts another goes on from there
  // without a jump.
  scoreStart = score;
  scoreNew = value;
  scoreChangeStartTime = Clock::Time();
  scoreChangeSpendTime = seconds;
}

void ChengJiDanCtrl::OnFrame() {
  if (score == scoreNew || !LimitExec::Instance()->IsUsable("NumChange", 0.01f, this)) return;
  // A duration of zero or less gives a share of 1, which sets the target at once.
  const double share =
      scoreChangeSpendTime > 0 ? (Clock::Time() - scoreChangeStartTime) / scoreChangeSpendTime : 1.0;
  const int next = static_cast<int>(std::lround(scoreStart + share * (scoreNew - scoreStart)));
  // A late frame can push the share past 1, so the value is held at the target in either
  // direction. From 1000 to 1100 in 1.5 s, 0.75 s gives 1050, while 1.6 s would give 1107 and is
  // held at 1100.
  score = scoreNew >= scoreStart ? std::min(next, scoreNew) : std::max(next, scoreNew);
  if (scoreTxt) scoreTxt->SetText(std::to_string(score));
  if (LimitExec::Instance()->IsUsable("NumChangeSound", 0.1f, this)) MyPlaySound::Play("dianji");
}

void ChengJiDanCtrl::ChangePos(int i1, int i2) {
  auto inside = [](int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; };
  if (!inside(i1, items.size()) || !inside(i2, items.size()) || !inside(i1, Rankings.size()) ||
      !inside(i2, Rankings.size())) {
    // Logged once for each card, however many steps of a script fail.
    if (!loggedBadIndex_)
      Log::Error(Cat("ChengJiDanCtrl: rows ", i1, " and ", i2, " are not both on ", Name(), "; they stay"));
    loggedBadIndex_ = true;
    return;
  }
  Text* t1 = Rankings[static_cast<size_t>(i1)].Get();
  Text* t2 = Rankings[static_cast<size_t>(i2)].Get();
  if (t1 && t2) {
    // The labels trade texts because they belong to rows that are about to trade places; each
    // place in the ranking thus keeps its number.
    const std::string label = t1->GetText();
    t1->SetText(t2->GetText());
    t2->SetText(label);
  }
  Transform* r1 = items[static_cast<size_t>(i1)].Get();
  Transform* r2 = items[static_cast<size_t>(i2)].Get();
  if (r1 && r2) {
    // Positions are read as they are now, so an earlier move of either row has to be finished.
    // Script steps are 1.5 s apart and a move takes 1 s. The items list keeps its order, which is
    // why row 5 stays index 5 throughout.
    const Vec3 p1 = r1->Position();
    Tweens::Move(r1, r2->Position(), 1);
    Tweens::Move(r2, p1, 1);
  }
}

void ChengJiDanCtrl::Particles(bool play) {
  for (auto& ps : liZiArray) {
    if (!ps) continue;
    if (play) {
      // OnFirstFrame turned these objects off, so they have to be active before they can play.
      ps->GetObject()->SetActive(true);
      ps->Play();
    } else {
      ps->Stop();
    }
  }
}

void ChengJiDanCtrl::Later(float delay, std::function<void(ChengJiDanCtrl&)> action) {
  MySuperInvoke::Run(this, delay, [this, action = std::move(action)] {
    action(*this);
  });
}

void ChengJiDanCtrl::RunScript(const std::vector<Step>& steps, float particlesAt) {
  for (const Step& s : steps)
    Later(s.time, [s](ChengJiDanCtrl& c) {
      if (s.climbTo >= 0) c.ChangePos(5, s.climbTo);
      if (s.score >= 0) c.ScoreChange(s.score, 1.5f);
    });
  Later(particlesAt, [](ChengJiDanCtrl& c) {
    c.Particles(true);
    MyPlaySound::SmallSuccess();
  });
  Later(particlesAt + 2, [](ChengJiDanCtrl& c) {
    c.Particles(false);
    c.Finish();
  });
}

void ChengJiDanCtrl::Play() {
  // Row 5 trades with 4, 3, 2, 1 and 0 in turn, which lifts it one place each time. The last move
  // runs from 7.5 to 8.5 s, so the particles begin halfway through it.
  RunScript({{0, -1, 1100}, {1.5f, 4, 1250}, {3, 3, 1500}, {4.5f, 2, 1650}, {6, 1, 1850}, {7.5f, 0, -1}}, 8);
}

void ChengJiDanCtrl::Play2() { RunScript({{0, -1, 1100}, {1.5f, 4, 1250}, {3, 3, 1500}, {4.5f, 2, -1}}, 5); }

void ChengJiDanCtrl::Test() {
  ScoreChange(1300, 2);
  Later(2, [](ChengJiDanCtrl& c) { c.ChangePos(5, 4); });
}

void ChengJiDanCtrl::Register() {
  using C = ChengJiDanCtrl;
  TypeRegistry::Get()
      .ComponentType<C>("ChengJiDanCtrl")
      .Field("items", &C::items)
      .Field("Rankings", &C::Rankings)
      .Field("scoreTxt", &C::scoreTxt)
      .Field("score", &C::score)
      .Field("scoreStart", &C::scoreStart)
      .Field("scoreNew", &C::scoreNew)
      .Field("scoreChangeStartTime", &C::scoreChangeStartTime)
      .Field("scoreChangeSpendTime", &C::scoreChangeSpendTime)
      .Field("liZiArray", &C::liZiArray)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("Play2", &C::Play2)
      .Method("Finish", &C::Finish)
      .Method("Test", &C::Test);
}
