/*
 * Two steps are run here stroke by stroke, each stroke released by an arrow the child traces.
 * ShowNext takes the stroke at index, advances index and waits on the arrow's finishEvent; the
 * listener moves the tool and, after a delay, calls ShowNext again until the strokes run out and
 * Finish fires finEvent. The scissors use arrows and paths already set in their lists, while the
 * rolling pin creates a fresh arrow from a template for each stroke. Play must come after
 * OnCreated, which sets the paths' moving transform and the starting look.
 */
#include "src/scenes/stepgames/JianDaoWithArrowBtn.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/anim/UIMovePath.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/tracing/ArrowOrbitBtn.h"
#include "src/scenes/pethouse/JianZhiJiaGame.h"

namespace {

void ShowDisplay(Transform* t, bool show) {
  if (!t) return;
  if (auto* display = t->GetObject()->GetComponent<ViewItemDisplay>()) {
    if (show)
      display->Show();
    else
      display->Hide();
  }
}

}  // namespace

void JianDaoWithArrowBtn::Register() {
  using C = JianDaoWithArrowBtn;
  TypeRegistry::Get()
      .ComponentType<C>("JianDaoWithArrowBtn")
      .Field("jianDaoTran", &C::jianDaoTran)
      .Field("jianDaoCtrl", &C::jianDaoCtrl)
      .Field("btns", &C::btns)
      .Field("movePaths", &C::movePaths)
      .Field("index", &C::index)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("ShowNext", &C::ShowNext)
      .Method("Finish", &C::Finish);
}

void JianDaoWithArrowBtn::OnCreated() {
  // A controller already set is kept; only an empty reference is looked up below the scissors.
  if (!jianDaoCtrl && jianDaoTran) jianDaoCtrl.Reset(jianDaoTran->GetObject()->GetComponentInChildren<JianDaoCtrl>(true));
  for (auto& p : movePaths)
    if (p && jianDaoTran) p->moveTran = jianDaoTran;
}

// A traced arrow removes itself, so only the line about to be cut is checked.
bool JianDaoWithArrowBtn::LineReady(size_t i) const {
  // The caller must already have checked i against btns, as ShowNext does. Only movePaths is
  // bounded here, because it may be the shorter list.
  return i < movePaths.size() && btns[i] && movePaths[i] && !movePaths[i]->posArray.empty() && movePaths[i]->posArray[0];
}

void JianDaoWithArrowBtn::Play() {
  ShowDisplay(jianDaoTran.Get(), true);
  MySuperInvoke::Run(this, 1, [this] {
    ShowNext();
  });
}

void JianDaoWithArrowBtn::ShowNext() {
  if (index >= static_cast<int>(btns.size())) {
    Finish();
    return;
  }
  // One unusable line ends the whole step instead of being passed over, so the scene still gets
  // its finEvent. With three arrows and no path for the second, the first line is cut, then index
  // jumps from 1 to 3 and Finish runs.
  if (!LineReady(static_cast<size_t>(index))) {
    Log::Error("JianDaoWithArrowBtn " + GetObject()->Name() + ": a line has no arrow or no path; the scissors step is skipped");
    index = static_cast<int>(btns.size());
    Finish();
    return;
  }
  const size_t i = static_cast<size_t>(index);
  Ref<ArrowOrbitBtn> arrow = btns[i];
  Ref<UIMovePath> path = movePaths[i];
  // The glide to the path's first point takes 0.5 s and the arrow starts after 1 s, so the
  // scissors are already waiting at the line.
  if (Transform* scissors = jianDaoTran.Get()) Tweens::Move(scissors, path->posArray[0]->Position(), 0.5f);
  // Advanced before the waits, so the ShowNext at the end of this cut picks the following line.
  // The callbacks use the captured arrow and path, not index.
  ++index;
  MySuperInvoke::Run(this, 1, [this, arrow, path] {
    if (!arrow) return;
    arrow->Play();
    arrow->finishEvent.AddListener([s = this, path] {
      if (!path) return;
      path->Move();
      if (JianDaoCtrl* blades = s->jianDaoCtrl.Get()) blades->AnimLoopPlay();
      // The blades snip for the path's TotalTime; only then do they stop and the next arrow gets
      // its turn.
      MySuperInvoke::Run(s, path->TotalTime(), [s] {
        if (JianDaoCtrl* blades = s->jianDaoCtrl.Get()) blades->AnimLoopStop();
        s->ShowNext();
      });
    }, this);
  });
}

void JianDaoWithArrowBtn::Finish() {
  ShowDisplay(jianDaoTran.Get(), false);
  finEvent.Invoke();
}

void GanMianCtrl::Register() {
  using C = GanMianCtrl;
  TypeRegistry::Get()
      .ComponentType<C>("GanMianCtrl")
      .Field("ganMianZhang", &C::ganMianZhang)
      .Field("displayArray", &C::displayArray)
      .Field("IsGanMianZhangHideWhenFinish", &C::IsGanMianZhangHideWhenFinish)
      .Field("UpPos", &C::UpPos)
      .Field("BottomPos", &C::BottomPos)
      .Field("liZi", &C::liZi)
      .Field("upArrowPrefab", &C::upArrowPrefab)
      .Field("downArrowPrefab", &C::downArrowPrefab)
      .Field("index", &C::index)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("ShowNext", &C::ShowNext)
      .Method("Finish", &C::Finish);
}

void GanMianCtrl::OnCreated() {
  // Only the first dough stage is visible at the start; the later ones wait at alpha 0.
  for (size_t i = 0; i < displayArray.size(); ++i) MyUGUI::FadeImmediate(displayArray[i].Get(), i == 0 ? 1.0f : 0.0f);
  if (ganMianZhang && UpPos) ganMianZhang->SetPosition(UpPos->Position());
  if (liZi) liZi->GetObject()->SetActive(false);
}

// N pictures give N - 1 strokes, since each stroke leads from one picture to the next. Four
// pictures run index 0 down, 1 up and 2 down, and index 3 goes to Finish.
void GanMianCtrl::ShowNext() {
  if (displayArray.empty()) Log::Error("GanMianCtrl " + GetObject()->Name() + ": no dough pictures; the rolling step is skipped");
  // The cast to int comes before the subtraction: an empty list gives -1 and finishes at once,
  // where an unsigned 0 - 1 would wrap to a huge number.
  if (index >= static_cast<int>(displayArray.size()) - 1) {
    Finish();
    return;
  }
  const bool down = index % 2 == 0;
  SceneObject* prefab = down ? downArrowPrefab.Get() : upArrowPrefab.Get();
  Ref<Transform> end = down ? BottomPos : UpPos;
  Ref<Transform> now = displayArray[static_cast<size_t>(index)];
  Ref<Transform> next = displayArray[static_cast<size_t>(index) + 1];
  // Advancing before the template check is what ends the recursion below: without any template,
  // each call uses up one stroke until Finish is reached.
  ++index;
  SceneObject* copy = prefab ? GameObjectTools::CreateEntity(prefab, GetTransform()) : nullptr;
  ArrowOrbitBtn* arrow = copy ? copy->GetComponent<ArrowOrbitBtn>() : nullptr;
  if (!arrow) {
    Log::Error("GanMianCtrl " + GetObject()->Name() + ": no " + (down ? "down" : "up") + "-arrow template; the stroke is skipped");
    if (copy) Destroy(copy);
    ShowNext();
    return;
  }
  // The copy is created under this object, so it is put at the template's own position before it
  // is switched on.
  copy->GetTransform()->SetPosition(prefab->GetTransform()->Position());
  copy->SetActive(true);
  Ref<ArrowOrbitBtn> a(arrow);
  MySuperInvoke::Run(this, 0.1f, [this, a, end, now, next] {
    if (!a) return;
    a->Play();
    // Timed from the end of the trace: the pin rolls for 1 s with the flour playing, the next
    // picture gets its success effect at 1 s, and at 1.5 s the old picture starts to fade while
    // ShowNext sets up the following stroke.
    a->finishEvent.AddListener([g = this, end, now, next] {
      if (g->ganMianZhang && end) Tweens::Move(g->ganMianZhang.Get(), end->Position(), 1);
      if (engine::ParticleSystem* flour = g->liZi.Get()) {
        flour->GetObject()->SetActive(true);
        flour->Play();
      }
      MySuperInvoke::Run(g, 1, [g, now, next] {
        ParticleManager::SmallSuccess(next.Get(), true, true);
        MySuperInvoke::Run(g, 0.5f, [g, now] {
          MyUGUI::Fade(now.Get(), 0.0f, 0.5f);
          g->ShowNext();
        });
      });
    }, this);
  });
}

void GanMianCtrl::Finish() {
  // A pin that stays visible reports the end at once; one that hides gets 0.8 s before finEvent,
  // so listeners start after that pause.
  if (!IsGanMianZhangHideWhenFinish) {
    finEvent.Invoke();
    return;
  }
  ShowDisplay(ganMianZhang.Get(), false);
  MySuperInvoke::Run(this, 0.8f, [this] {
    finEvent.Invoke();
  });
}

void RegisterStrokeTypes() {
  JianDaoWithArrowBtn::Register();
  GanMianCtrl::Register();
}
