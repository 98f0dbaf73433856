/*
 * Runs the shell game as a chain of timed turns. Play puts the treat under a random cover, shows
 * it briefly, schedules the shuffles and later enables the cover buttons. The clicked
 * BingGanMoveItem then calls OneBtnClick, followed by AddScore or Fail1Time. Both lead through
 * Standby to the next Play, until the score bar reports a win and Finish hands control back to the
 * garden manager. The score lasts across turns and is cleared in Finish.
 */
#include "src/scenes/pethouse/BingGanGame.h"

#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PlayerSaveDataEx.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/pethouse/BingGanMoveItem.h"
#include "src/scenes/pethouse/CanTingPetCtrl.h"
#include "src/scenes/pethouse/CanTingPetSelectCtrl.h"
#include "src/scenes/pethouse/HuaYuanGameManager.h"
#include "src/scenes/pethouse/ScoreBar.h"
#include "src/scenes/pethouse/SmallWin.h"

void BingGanGame::Register() {
  using G = BingGanGame;
  TypeRegistry::Get()
      .ComponentType<G>("BingGanGame")
      .Field("items", &G::items)
      .Field("posArray", &G::posArray)
      .Field("array1", &G::array1)
      .Field("array2", &G::array2)
      .Field("array3", &G::array3)
      .Field("array4", &G::array4)
      .Field("array5", &G::array5)
      .Field("array6", &G::array6)
      .Field("index", &G::index)
      .Field("moveTime", &G::moveTime)
      .Field("canTingPetSelectCtrl", &G::canTingPetSelectCtrl)
      .Field("liZi", &G::liZi)
      .Field("isPlaying", &G::isPlaying)
      .Field("score", &G::score)
      .Field("finEvent", &G::finEvent)
      .Method("Init", &G::Init)
      .Method("Play", &G::Play)
      .Method("RandomMove1Time", &G::RandomMove1Time)
      .Method("OneBtnClick", &G::OneBtnClick)
      .Method("AddScore", &G::AddScore)
      .Method("Fail1Time", &G::Fail1Time)
      .Method("Standby", &G::Standby)
      .Method("Finish", &G::Finish);
}

void BingGanGame::OnCreated() {
  if (liZi) liZi->GetObject()->SetActive(false);
}

void BingGanGame::Init() {
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->ShowImmediately();
}

// Wraps any index into 0 to 5, negatives included: -1 % 6 is -1, plus 6 is 5, which selects
// array6.
const std::vector<int>& BingGanGame::Arrangement(int i) const {
  const std::vector<int>* all[] = {&array1, &array2, &array3, &array4, &array5, &array6};
  return *all[((i % 6) + 6) % 6];
}

// Empty entries and items without a BingGanMoveItem are skipped, so a position in this list need
// not match the position in items.
std::vector<BingGanMoveItem*> BingGanGame::Covers() const {
  std::vector<BingGanMoveItem*> out;
  for (auto& t : items)
    if (auto* cover = t ? t->GetObject()->GetComponent<BingGanMoveItem>() : nullptr) out.push_back(cover);
  return out;
}

void BingGanGame::Play() {
  Init();
  isPlaying = true;
  // Every turn, not only the first: another garden game may have made its own puppet current since.
  if (canTingPetSelectCtrl) canTingPetSelectCtrl->Reset();
  std::vector<BingGanMoveItem*> covers = Covers();
  if (covers.empty()) {
    Log::Warning("BingGanGame: no covers on " + Name() + "; no turn");
    return;
  }
  // The upper bound is exclusive, as the result is used directly as an index into covers.
  const int a = Random::Range(0, static_cast<int>(covers.size()));
  // Each cover is set, not just the chosen one, which clears the treat left from the previous
  // turn.
  for (size_t i = 0; i < covers.size(); ++i) covers[i]->SetContent(static_cast<int>(i) == a);
  BingGanMoveItem* shown = covers[static_cast<size_t>(a)];
  // Passing false only lifts the cover; true would count as the player's guess and score it.
  shown->ShowContent(false);
  MySuperInvoke::Run(shown, 1.5f, [shown] { shown->HideContent(); });
  for (int k = 0; k < kMoves; ++k) {
    // All moves are scheduled up front, each starting 0.25 s after the one before ends. With
    // moveTime 0.7 they start at 2, 2.95, 3.9 and 4.85 s.
    MySuperInvoke::Run(this, 2 + k * (moveTime + 0.25f), [this, k] {
      Log::Info("Move :" + std::to_string(k));
      RandomMove1Time();
    });
  }
  MySuperInvoke::Run(this, 2 + kMoves * moveTime + 0.5f, [this] {
    for (BingGanMoveItem* cover : Covers()) cover->ShowBtn();
  });
}

void BingGanGame::RandomMove1Time() {
  // The step is 1 to 5, never 0 or 6, so the arrangement differs from the last one: from index 4,
  // a step of 3 gives 7 % 6 = 1, which is array2.
  index = (index + Random::Range(1, 6)) % 6;
  const std::vector<int>& places = Arrangement(index);
  for (size_t i = 0; i < items.size() && i < places.size(); ++i) {
    Transform* cover = items[i].Get();
    // A negative place becomes a huge unsigned number, so the bounds check below rejects it along
    // with places that are too large.
    const size_t place = static_cast<size_t>(places[i]);
    Transform* to = place < posArray.size() ? posArray[place].Get() : nullptr;
    if (!cover || !to) continue;
    Tweens::Move(cover, to->Position(), moveTime);
    MyPlaySound::Play("17唰");
  }
}

// Hiding all the buttons at the first pick limits the turn to one guess.
void BingGanGame::OneBtnClick() {
  for (BingGanMoveItem* cover : Covers()) cover->HideBtn();
}

void BingGanGame::AddScore() {
  CanTingPetCtrl* pet = CanTingPetCtrl::Instance.Get();
  if (pet) {
    pet->Happy();
    ParticleManager::SmallSuccess(pet->GetTransform());
  } else {
    Log::Warning("BingGanGame: no pet puppet to cheer");
  }
  MyPlaySound::Play(PlayerSaveDataEx::IsDog() ? "3小狗叫" : "4按钮猫");
  SmallWin::Sparkle(liZi.Get());
  MySuperInvoke::Run(this, 1.5f, [this] {
    // A true result is treated as the winning score. That path skips Standby, so it has to lower
    // the covers itself before the bar closes and Finish runs.
    if (ScoreBar::Add(score, kScoreMax)) {
      for (BingGanMoveItem* cover : Covers()) cover->HideContent();
      isPlaying = false;
      ScoreBar::Close(this, 0.8f, [this] { Finish(); });
    } else {
      // After a right guess that does not win, the next turn starts 3.7 s after AddScore: 1.5 +
      // 1.5 here and 0.7 in Standby.
      MySuperInvoke::Run(this, 1.5f, [this] {
        Standby();
      });
    }
  });
}

void BingGanGame::Fail1Time() {
  if (CanTingPetCtrl* pet = CanTingPetCtrl::Instance.Get()) {
    pet->Unhappy();
  } else {
    Log::Warning("BingGanGame: no pet puppet to sadden");
  }
  MySuperInvoke::Run(this, 1.5f, [this] {
    // After a wrong guess all covers are lifted, which reveals where the treat was; false keeps
    // this from being taken as new guesses.
    for (BingGanMoveItem* cover : Covers()) cover->ShowContent(false);
    MySuperInvoke::Run(this, 1.5f, [this] {
      Standby();
    });
  });
}

void BingGanGame::Standby() {
  for (BingGanMoveItem* cover : Covers()) cover->HideContent();
  // HideContent lowers a cover in 0.5 s, so 0.7 s lets the covers close before Play moves the
  // treat; a shorter wait would show the change.
  MySuperInvoke::Run(this, 0.7f, [this] {
    Play();
  });
}

void BingGanGame::Finish() {
  // The score is cleared before finEvent, so listeners already see 0 and a new game starts from
  // there.
  score = 0;
  finEvent.Invoke();
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Hide();
  HuaYuanGameManager::Instance()->Finish();
}
