/*
 * Counts squashed insects until the bar is full, then finishes the round. Each FightBugItemCtrl
 * walks by itself through a chain of delayed calls and, when tapped, reports to the FightBugsGame
 * above it in the scene tree. isDead is what breaks the chain: the walk tests it before every
 * step, and OnFrame ends movement that is still running.
 */
#include "src/scenes/pethouse/FightBugsGame.h"

#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/pethouse/ScoreBar.h"
#include "src/scenes/pethouse/SmallWin.h"

void FightBugsGame::Register() {
  TypeRegistry::Get()
      .ComponentType<FightBugsGame>("FightBugsGame")
      .Field("scoreMax", &FightBugsGame::scoreMax)
      .Field("liZi", &FightBugsGame::liZi)
      .Field("score", &FightBugsGame::score)
      .Field("finEvent", &FightBugsGame::finEvent)
      .Method("Play", &FightBugsGame::Play)
      .Method("AddScore", &FightBugsGame::AddScore)
      .Method("Finish", &FightBugsGame::Finish);
}

void FightBugsGame::OnFirstFrame() {
  // The goal is the number of insects found below this object, which replaces any value scoreMax
  // had before.
  scoreMax = static_cast<int>(GetObject()->GetComponentsInChildren<FightBugItemCtrl>().size());
}

void FightBugsGame::Play() {
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
}

void FightBugsGame::AddScore() {
  // A false result leaves the round running; a true one closes the bar and then calls Finish.
  if (!ScoreBar::Add(score, scoreMax)) return;
  ScoreBar::Close(this, 0.5f, [this] { Finish(); });
}

void FightBugsGame::Finish() { SmallWin::Finish(this, finEvent, liZi.Get()); }

void FightBugItemCtrl::Register() {
  using C = FightBugItemCtrl;
  TypeRegistry::Get()
      .ComponentType<C>("FightBugItemCtrl")
      .Field("noraml", &C::noraml)
      .Field("dead", &C::dead)
      .Field("isDead", &C::isDead)
      .Field("startPos", &C::startPos)
      .Field("endPos", &C::endPos)
      .Field("moveTimeMin", &C::moveTimeMin)
      .Field("moveTimeMax", &C::moveTimeMax)
      .Field("finEvent", &C::finEvent)
      .Method("Move", &C::Move)
      .Method("Move2", &C::Move2)
      .Method("Click", &C::Click)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}

void FightBugItemCtrl::OnCreated() {
  GetObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener([this] { Click(); }, this);
  if (dead) MyUGUI::FadeImmediate(dead.Get(), 0.0f);
  // Placed at the start before Move, so that the first leg sets out from there.
  if (startPos) GetTransform()->SetPosition(startPos->Position());
  Move();
}

// One leg: turn, wait 0.2 s, walk, rest 0.5 s, then start the next. A walk of 3 s thus takes 3.7 s
// in all. With no goal nothing is scheduled and the insect stays put.
void FightBugItemCtrl::Walk(Transform* to, bool out) {
  if (isDead || !to) return;
  MyUGUI::LookAt(GetTransform(), to, Direction::Up);
  Ref<Transform> target(to);
  MySuperInvoke::Run(this, 0.2f, [this, target, out] {
    // Tested again because the insect may have been squashed, or its goal removed, during the 0.2
    // s turn.
    if (isDead || !target) return;
    const float seconds = Random::Range(moveTimeMin, moveTimeMax);
    Tweens::Move(GetTransform(), target->Position(), seconds);
    MySuperInvoke::Run(this, seconds + 0.5f, [this, out] {
      if (out) {
        Move2();
      } else {
        Move();
      }
    });
  });
}

void FightBugItemCtrl::OnFrame() {
  if (isDead) Tweens::Kill(GetTransform(), false);
}

void FightBugItemCtrl::Click() {
  // Squashed once: a dead insect still lies there, faded, and a tap on it must not count again.
  if (isDead) return;
  isDead = true;
  // Nor hold the taps meant for a live one under it.
  MyUGUI::TakeNoTaps(GetTransform());
  Tweens::Kill(GetTransform(), false);
  if (!LimitExec::Instance()->IsUsable("Click", 10, this)) return;
  MyPlaySound::Play("拍虫子");
  MyPlaySound::Play("虫子惨叫");
  ParticleManager::SmallSuccess(GetTransform());
  if (dead) MyUGUI::Fade(dead.Get(), 1.0f, 0.25f);
  // The squashed picture is fully shown after 0.25 s, lies there until 0.8 s and has faded by
  // about 1.3 s.
  MySuperInvoke::Run(this, 0.8f, [this] {
    MyUGUI::Fade(GetTransform(), 0.0f, 0.5f);
  });
  // The point counts at once, without waiting for the fade. An insect with no FightBugsGame above
  // it adds none.
  if (auto* game = GetObject()->GetComponentInParent<FightBugsGame>()) game->AddScore();
}
