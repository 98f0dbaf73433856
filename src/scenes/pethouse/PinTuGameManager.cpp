/*
 * Runs the jigsaw from search to assembly. Play puts the picture under the viewer window and, half
 * a second later, lets OnFrame keep both in place and give hints. When the viewer reaches a piece,
 * the piece's AnimPlay finds the manager among its parents and calls ShowItem, which flies the
 * piece to its slot and counts a point. The last point leads to Part2Start, whose assembling step
 * brings up the next button, and that button calls Finish.
 */
#include "src/scenes/pethouse/PinTuGameManager.h"

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/screens/BlackViewTransition.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/shows/ItemDisplayAnim.h"
#include "src/interaction/repeats/RepeatedlyDragItemToChange_withGuide.h"
#include "src/scenes/pethouse/HuaYuanGameManager.h"
#include "src/scenes/pethouse/ScoreBar.h"
#include "src/scenes/pethouse/SmallWin.h"

void PinTuGameManager::Register() {
  using G = PinTuGameManager;
  TypeRegistry::Get()
      .ComponentType<G>("PinTuGameManager")
      .Field("partIndex", &G::partIndex)
      .Field("pack1", &G::pack1)
      .Field("mask", &G::mask)
      .Field("maskPos", &G::maskPos)
      .Field("di", &G::di)
      .Field("dragItem", &G::dragItem)
      .Field("itemParent", &G::itemParent)
      .Field("pinTuItems", &G::pinTuItems)
      .Field("displayAnims", &G::displayAnims)
      .Field("showItemTime", &G::showItemTime)
      .Field("waitTime", &G::waitTime)
      .Field("pack2", &G::pack2)
      .Field("repeatedlyDragItemToChange", &G::repeatedlyDragItemToChange)
      .Field("dragItemView", &G::dragItemView)
      .Field("nextBtn", &G::nextBtn)
      .Field("liZi", &G::liZi)
      .Field("isPlaying", &G::isPlaying)
      .Field("score", &G::score)
      .Field("finEvent", &G::finEvent)
      .Method("Init", &G::Init)
      .Method("Play", &G::Play)
      .Method("AddScore", &G::AddScore)
      .Method("Part2Start", &G::Part2Start)
      .Method("Finish", &G::Finish);
}

void PinTuGameManager::OnCreated() {
  if (pack1) pack1->SetActive(true);
  if (pack2) pack2->SetActive(false);
  if (di) di->GetObject()->SetActive(false);
  if (Button* next = nextBtn.Get()) {
    Ref<Button> btn(next);
    next->onClick.AddListener([this, btn] {
      // The listeners go before Finish runs, so a second press can't end the game twice.
      if (btn) btn->onClick.RemoveAllListeners();
      Finish();
    }, this);
  }
}

void PinTuGameManager::Init() {
  if (pack1) pack1->SetActive(true);
  if (pack2) pack2->SetActive(false);
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->ShowImmediately();
}

void PinTuGameManager::Play() {
  if (di && mask) {
    di->SetParent(mask.Get(), true);
    di->GetObject()->SetActive(true);
  }
  if (dragItem)
    if (auto* view = dragItem->GetObject()->GetComponent<ViewItemDisplay>()) view->Show();
  score = 0;
  partIndex = 1;
  // Frame work and the hint clock both start here, so with a waitTime of 6 the first hint comes
  // about 6.5 s after Play, unless a find comes first.
  MySuperInvoke::Run(this, 0.5f, [this] {
    isPlaying = true;
    showItemTime = Clock::Time();
  });
}

void PinTuGameManager::OnFrame() {
  if (!isPlaying) return;
  if (mask && maskPos) mask->SetPosition(maskPos->Position());
  // The picture is a child of the window and is carried along when the window moves. Putting it
  // back at the game's own position, after the window's move, keeps it still while the window
  // slides over it; in the other order it would be dragged along.
  if (di) di->SetPosition(GetTransform()->Position());
  // Hints belong to the search only, while the positions above are also kept in part two. With a
  // last find at 10 s and a waitTime of 6, a hint comes on the first frame past 16 s, and the next
  // 6 s after that.
  if (partIndex != 1 || Clock::Time() <= showItemTime + waitTime) return;
  showItemTime = Clock::Time();
  // One piece sparkles per hint: the first in the list not yet found, so the same piece is hinted
  // at again until the viewer reaches it.
  for (auto& piece : pinTuItems)
    if (piece && !piece->isDisplayed) {
      piece->ShowParticle();
      break;
    }
}

void PinTuGameManager::ShowItem(PinTuItemFindAnim* item) {
  if (!item) return;
  MyPlaySound::Play("14找到拼图");
  // A find restarts the wait, so no hint follows right on top of it.
  showItemTime = Clock::Time();
  Transform* piece = item->GetTransform();
  if (itemParent) piece->SetParent(itemParent.Get(), true);
  ItemDisplayAnim* slot = nullptr;
  // Slot and piece are paired by object name. A piece without a match doesn't fly and isn't
  // hidden, but its point still counts, so the game can go on.
  for (auto& a : displayAnims)
    if (a && a->Name() == item->Name()) {
      slot = a.Get();
      break;
    }
  if (slot) {
    Ref<SceneObject> flying(item->GetObject());
    Ref<ItemDisplayAnim> target(slot);
    // On landing, the flying piece is switched off and the slot's own picture shown in its place.
    // Both are held as Refs and tested, since either may be gone after the one-second flight.
    Tweens::Move(piece, slot->GetTransform()->Position(), 1).OnComplete(piece, [flying, target] {
      if (flying) flying->SetActive(false);
      if (target) target->Show();
    });
  }
  AddScore();
}

void PinTuGameManager::AddScore() {
  // Score is raised here, so the test below sees the new value: the fourth piece moves the bar to
  // 4/9, the ninth fills it. Testing for equality means a point past nine wouldn't start part two
  // again.
  ScoreBar::Add(score, kPieces);
  // Only the last piece moves on: the bar goes with the board, on the game's own call.
  if (score != kPieces) return;
  // The 0.2 s equals the time ScoreBar gives one step, so the bar is full before it hides. With
  // the 0.8 s below, part two starts 1 s after the last find, which is also the length of that
  // piece's flight.
  MySuperInvoke::Run(this, 0.2f, [this] {
    if (ProgressBar* bar = ProgressBar::Instance()) bar->Hide(false);
    if (dragItem)
      if (auto* view = dragItem->GetObject()->GetComponent<ViewItemDisplay>()) view->Hide();
    MySuperInvoke::Run(this, 0.8f, [this] {
      Part2Start();
    });
  });
}

void PinTuGameManager::Part2Start() {
  // Set before the transition starts, so no more hints come while the screen changes.
  partIndex = 2;
  // The first callback swaps the packs; the second starts the assembling step and waits for its
  // finish.
  BlackViewTransition::GetActiveBlackView()->Play(
      this,
      [g = this] {
        if (g->pack1) g->pack1->SetActive(false);
        if (g->pack2) g->pack2->SetActive(true);
      },
      [g = this] {
        if (!g->repeatedlyDragItemToChange) return;
        g->repeatedlyDragItemToChange->Play();
        CallbackList<>* done = g->repeatedlyDragItemToChange->GetFinEvent();
        // The next button is brought up only by this event, so a step without one is logged.
        if (!done) {
          Log::Warning("PinTuGameManager: the assembling step has no finish to wait for");
          return;
        }
        done->AddListener([m = g] {
          if (m->nextBtn)
            if (auto* view = m->nextBtn->GetObject()->GetComponent<ViewItemDisplay>()) view->Show();
          if (m->dragItemView) m->dragItemView->Hide();
          SmallWin::Cheer(m->liZi.Get());
        }, g);
      });
}

void PinTuGameManager::Finish() {
  HuaYuanGameManager::Instance()->FinishWithoutEffect();
  finEvent.Invoke();
}

void PinTuItemFindAnim::Register() {
  TypeRegistry::Get()
      .ComponentType<PinTuItemFindAnim, DragItemAnimLauncher>("PinTuItemFindAnim")
      .Field("liZi", &PinTuItemFindAnim::liZi)
      .Field("isDisplayed", &PinTuItemFindAnim::isDisplayed)
      .Field("finEvent", &PinTuItemFindAnim::finEvent)
      .Method("ShowParticle", &PinTuItemFindAnim::ShowParticle)
      .Method("Test", &PinTuItemFindAnim::Test)
      .Method("Play", &PinTuItemFindAnim::Play)
      .Method("Finish", &PinTuItemFindAnim::Finish);
}

// Searches upwards, so a piece has to sit somewhere below its manager for a find to count; callers
// check for null.
PinTuGameManager* PinTuItemFindAnim::Game() const { return GetObject()->GetComponentInParent<PinTuGameManager>(); }

void PinTuItemFindAnim::OnCreated() {
  // A particle system set in the scene wins; only an unset one is looked for among the children.
  if (!liZi) liZi.Reset(GetObject()->GetComponentInChildren<ParticleSystem>(true));
  if (liZi) liZi->GetObject()->SetActive(false);
}

// Takes a find: the viewer ignores presses for a moment and then gets its drag control back, so
// the search goes on with the same viewer. The delayed step is tied to the viewer, not to this
// piece.
void PinTuItemFindAnim::AnimPlay(SceneObject* targetGO) {
  if (Guide* guide = Guide::Instance()) guide->End();
  if (IsAlive(targetGO)) {
    targetGO->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
    MySuperInvoke::Run(targetGO, 0.001f, [targetGO] {
      targetGO->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = true;
      if (auto* drag = targetGO->GetComponent<DragItem>()) drag->ContinueCtrl();
    });
  }
  PinTuGameManager* game = Game();
  if (game) game->ShowItem(this);
  // Takes the piece out of the hints in the manager's OnFrame.
  isDisplayed = true;
}

void PinTuItemFindAnim::ShowParticle() {
  Log::Info("ShowParticle");
  SmallWin::Sparkle(liZi.Get());
}

void PinTuItemFindAnim::Test() {
  // Does a find without the viewer; isDisplayed stays as it was, so a hint can still choose this
  // piece.
  if (PinTuGameManager* game = Game()) game->ShowItem(this);
}
