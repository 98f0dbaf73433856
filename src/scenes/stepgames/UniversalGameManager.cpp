/*
 * Runs a fruit-cutting game as three nested sequences: strokes within a fruit, fruits within a
 * part, and four parts within the game. Each level raises its finEvent when done, and the level
 * above listens to it to start the next step. For a stroke, the traced arrow sends the knife along
 * its path and then swaps the fruit's look. Parts change behind a black transition, and the last
 * one leads to the victory view. Listeners must be in place before a level is played, because a
 * level with nothing to do can finish inside its own Play call.
 */
#include "src/scenes/stepgames/UniversalGameManager.h"

#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/screens/BlackViewTransition.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/anim/UIMovePath.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/tracing/ArrowOrbitBtn.h"
#include "src/scenes/VictoryView.h"

void Lv2QieShuiGuoItemCtrl::Register() {
  using C = Lv2QieShuiGuoItemCtrl;
  TypeRegistry::Get()
      .ComponentType<C>("Lv2QieShuiGuoItemCtrl")
      .Field("BtnArray", &C::BtnArray)
      .Field("movePathArray", &C::movePathArray)
      .Field("DisplayArray", &C::DisplayArray)
      .Field("index", &C::index)
      .Field("dao", &C::dao)
      .Field("defPos", &C::defPos)
      .Field("animTime", &C::animTime)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("ShowOne", &C::ShowOne)
      .Method("Finish", &C::Finish);
}

// Shows the uncut look alone; later looks wait at zero alpha for their stroke.
void Lv2QieShuiGuoItemCtrl::OnFirstFrame() {
  for (size_t i = 0; i < DisplayArray.size(); ++i) MyUGUI::FadeImmediate(DisplayArray[i].Get(), i == 0 ? 1.0f : 0.0f);
}

// Every stroke needs its arrow, a path with a waypoint and a look after it.
bool Lv2QieShuiGuoItemCtrl::Matches() {
  // Three strokes need three paths and four looks, since stroke i goes from look i to look i + 1.
  if (movePathArray.size() != BtnArray.size() || DisplayArray.size() != BtnArray.size() + 1) return false;
  for (size_t i = 0; i < BtnArray.size(); ++i) {
    UIMovePath* p = movePathArray[i].Get();
    if (!BtnArray[i] || !p || p->posArray.empty() || !p->posArray[0] || !DisplayArray[i] || !DisplayArray[i + 1])
      return false;
  }
  return true;
}

void Lv2QieShuiGuoItemCtrl::Play() {
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
  MySuperInvoke::Run(this, 0.8f, [this] {
    ShowOne();
  });
}

// Runs once per stroke and once more to finish. The setup is checked on the first call and the
// result kept; a mismatch goes straight to Finish, so the fruits after this one still get their
// turn.
void Lv2QieShuiGuoItemCtrl::ShowOne() {
  if (!checked_) {
    checked_ = true;
    broken_ = !Matches();
    if (broken_)
      Log::Error("Lv2QieShuiGuoItemCtrl " + GetObject()->Name() +
                 ": strokes, knife paths and looks do not match; the fruit is skipped");
  }
  if (broken_ || index >= static_cast<int>(BtnArray.size())) {
    Finish();
    return;
  }
  const size_t i = static_cast<size_t>(index);
  ArrowOrbitBtn* gesture = BtnArray[i].Get();
  Ref<UIMovePath> path(movePathArray[i].Get());
  Ref<Transform> oldLook(DisplayArray[i].Get()), newLook(DisplayArray[i + 1].Get());
  gesture->Play();
  // Advanced before the stroke is traced, so the next ShowOne finds the following stroke. The
  // callbacks below use the references taken above and do not depend on index.
  ++index;
  gesture->finishEvent.AddListener(
      [fruit = this, path, oldLook, newLook] {
        if (!path) return;
        if (Transform* knife = fruit->dao.Get())
          if (Transform* first = path->posArray[0].Get()) Tweens::Move(knife, first->Position(), 0.2f);
        // With animTime 2, the knife reaches the path at 0.2 s, the looks change at 2.2 s and the
        // next stroke begins at 2.45 s, while the 0.5 s fade is still running. animTime is a
        // separate wait, not read from the path, so it has to cover the path's own movement.
        MySuperInvoke::Run(fruit, 0.2f, [fruit, path, oldLook, newLook] {
          if (path) path->Move();
          MySuperInvoke::Run(fruit, fruit->animTime, [fruit, oldLook, newLook] {
            MyUGUI::Fade(oldLook.Get(), 0.0f, 0.5f);
            MyUGUI::Fade(newLook.Get(), 1.0f, 0.5f);
            if (newLook) ParticleManager::SmallSuccess(newLook.Get());
            MyPlaySound::SmallSuccess();
            if (fruit->dao && fruit->defPos) Tweens::Move(fruit->dao.Get(), fruit->defPos->Position(), 0.25f);
            MySuperInvoke::Run(fruit, 0.25f, [fruit] {
              fruit->ShowOne();
            });
          });
        });
      },
      this);
}

void Lv2QieShuiGuoItemCtrl::Finish() {
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Hide();
  finEvent.Invoke();
}

void Lv2QieShuiGuoCtrl::Register() {
  using C = Lv2QieShuiGuoCtrl;
  TypeRegistry::Get()
      .ComponentType<C>("Lv2QieShuiGuoCtrl")
      .Field("itemCtrls", &C::itemCtrls)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}

void Lv2QieShuiGuoCtrl::OnFirstFrame() {
  // Play calls this as well as the engine. Linking twice would add each listener twice and start
  // the next fruit two times.
  if (chained_) return;
  chained_ = true;
  for (size_t i = 0; i < itemCtrls.size(); ++i) {
    Lv2QieShuiGuoItemCtrl* fruit = itemCtrls[i].Get();
    if (!fruit) continue;
    if (i + 1 < itemCtrls.size()) {
      Ref<Lv2QieShuiGuoItemCtrl> next(itemCtrls[i + 1].Get());
      fruit->finEvent.AddListener([next] {
        if (next) next->Play();
      }, this);
    } else {
      fruit->finEvent.AddListener([this] { Finish(); }, this);
    }
  }
}

void Lv2QieShuiGuoCtrl::Play() {
  // A part may be played right after being activated, before its first frame, so the links are
  // made here if they are not there yet.
  OnFirstFrame();
  if (itemCtrls.empty() || !itemCtrls[0]) {
    Log::Error("Lv2QieShuiGuoCtrl " + GetObject()->Name() + ": no fruit to cut; the part is skipped");
    // Finishing at once lets the game move on to the next part.
    Finish();
    return;
  }
  itemCtrls[0]->Play();
}

void UniversalGameManager::Register() {
  using C = UniversalGameManager;
  TypeRegistry::Get()
      .ComponentType<C>("UniversalGameManager")
      .Field("part1Ctrl", &C::part1Ctrl)
      .Field("part2Ctrl", &C::part2Ctrl)
      .Field("part3Ctrl", &C::part3Ctrl)
      .Field("part4Ctrl", &C::part4Ctrl)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("Part2Start", &C::Part2Start)
      .Method("Part3Start", &C::Part3Start)
      .Method("Part4Start", &C::Part4Start)
      .Method("Finish", &C::Finish);
}

// Lets the parts be handled by number, from 1 to 4; other numbers give null.
Lv2QieShuiGuoCtrl* UniversalGameManager::Part(int n) const {
  switch (n) {
    case 1: return part1Ctrl.Get();
    case 2: return part2Ctrl.Get();
    case 3: return part3Ctrl.Get();
    case 4: return part4Ctrl.Get();
    default: return nullptr;
  }
}

void UniversalGameManager::OnFirstFrame() {
  for (int n = 1; n <= 4; ++n)
    if (Lv2QieShuiGuoCtrl* p = Part(n)) p->GetObject()->SetActive(n == 1);
}

void UniversalGameManager::Play() {
  Lv2QieShuiGuoCtrl* p = Part(1);
  if (!p) {
    Log::Error("UniversalGameManager " + GetObject()->Name() + ": no first part");
    return;
  }
  // Added before Play because a part without fruit raises finEvent during that call.
  p->finEvent.AddListener([this] { Part2Start(); }, this);
  p->Play();
}

// The first callback swaps the parts and the second starts the new one. For n = 3, parts 1 and 2
// are switched off and part 3 on.
void UniversalGameManager::PartStart(int n) {
  BlackViewTransition* black = BlackViewTransition::GetActiveBlackView();
  if (!black) return;
  black->Play(
      this,
      [g = this, n] {
        for (int k = 1; k < n; ++k)
          if (Lv2QieShuiGuoCtrl* p = g->Part(k)) p->GetObject()->SetActive(false);
        if (Lv2QieShuiGuoCtrl* p = g->Part(n)) p->GetObject()->SetActive(true);
      },
      [g = this, n] {
        Lv2QieShuiGuoCtrl* p = g->Part(n);
        if (!p) {
          Log::Error("UniversalGameManager " + g->GetObject()->Name() + ": no part " + std::to_string(n));
          // A missing part ends the game here, since nothing would be left to raise the event that
          // leads onward.
          g->Finish();
          return;
        }
        UniversalGameManager* raw = g;
        // Parts 2 and 3 lead to the part after them, and part 4 leads to Finish.
        if (n < 4)
          p->finEvent.AddListener([raw, n] { raw->PartStart(n + 1); }, g);
        else
          p->finEvent.AddListener([raw] { raw->Finish(); }, g);
        p->Play();
      });
}

// The victory view is started before finEvent is raised.
void UniversalGameManager::Finish() {
  if (VictoryView* v = VictoryView::Instance.Get()) v->Victory();
  finEvent.Invoke();
}
