/*
 * Follows one press along a chain of segments. Begin and Entered both step the trace through
 * Advance, which opens the next segment's PointerEnter, and the step that brings currentIndex to
 * count() finishes. ResetTrace puts currentIndex back to -1 and leaves just the first segment
 * open. A new press can reach Begin from OnFrame or from Entered, whichever sees it first, and
 * Takes keeps the second from beginning it again.
 */
#include "src/interaction/tracing/ArrowOrbitBtn.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Assets.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerReceiver.h"
#include "src/core/MyPlaySound.h"
#include "src/core/PointerEnter.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"

ArrowOrbitBtn* ArrowOrbitBtn::CreateFrom(const char* path, Vec3 position, Transform* parent) {
  std::string whyNot;
  SceneObject* prefab = Assets::LoadTemplate(path, whyNot);
  if (!prefab) {
    Log::Error(std::string("ArrowOrbitBtn: no template ") + path + ": " + whyNot);
    return nullptr;
  }
  SceneObject* copy = CreateCopy(prefab, parent);
  copy->GetTransform()->SetPosition(position);
  return copy->GetComponent<ArrowOrbitBtn>();
}

ArrowOrbitBtn* ArrowOrbitBtn::Create(Vec3 position, Transform* parent) { return CreateFrom("ArrowOrbitBtn", position, parent); }

ArrowOrbitBtn* ArrowOrbitBtn::CreateRound(Vec3 position, Transform* parent) {
  return CreateFrom("ArrowOrbitRoundBtn", position, parent);
}

void ArrowOrbitBtn::OnCreated() { Init(); }

void ArrowOrbitBtn::Init() {
  if (btns.empty())
    if (Transform* p = btnParent.Get())
      for (int i = 0; i < p->ChildCount(); ++i) btns.emplace_back(p->GetChild(i));
  for (auto& ref : btns) {
    Transform* b = ref.Get();
    if (!b) continue;
    auto* enter = b->GetObject()->GetOrAddComponent<PointerEnter>();
    // Init runs again on Play and after a finish when the object is kept. Without this, each run
    // would add a listener and one entry would advance several times.
    enter->trigger.RemoveAllListeners();
    enter->trigger.AddListener([this] { Entered(); }, this);
    b->GetObject()->GetOrAddComponent<CanvasGroup>();
  }
  if (autoHide) MyUGUI::FadeWithRay(GetTransform(), 0.0f, 0);
  ResetTrace();
}

void ArrowOrbitBtn::SetAdapter(int index, bool on) {
  if (index < 0 || index >= count()) return;
  if (Transform* b = btns[static_cast<size_t>(index)].Get())
    if (auto* enter = b->GetObject()->GetComponent<PointerEnter>()) enter->SetEnabled(on);
}

void ArrowOrbitBtn::ResetTrace() {
  for (int i = 0; i < count(); ++i) {
    Transform* b = btns[static_cast<size_t>(i)].Get();
    if (!b) continue;
    SetAdapter(i, false);
    if (b->ChildCount() > 0)
      if (auto* image = b->GetChild(0)->GetObject()->GetComponent<Image>()) image->raycastTarget = true;
    // A fade-in started by Entered may still be running, and it would work against the fade to 0.
    MyUGUI::KillTweens(b, false);
    MyUGUI::Fade(b, 0.0f, 0.1f);
  }
  currentIndex = -1;
  isFlicker = true;
  SetAdapter(0, true);
}

void ArrowOrbitBtn::Play() {
  // A kept object is set up afresh before each showing. With autoHide that also hides it, so the
  // fade-in has to come last.
  if (!destoryWhenFinish) Init();
  SceneObject* o = GetObject();
  auto* canvas = o->GetOrAddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = 90;
  o->GetOrAddComponent<PointerReceiver>();
  MyUGUI::FadeWithRay(GetTransform(), 1.0f, 0.5f);
}

void ArrowOrbitBtn::Advance() {
  int old = currentIndex;
  // With three segments, the press moves currentIndex from -1 to 0, and entering the segments
  // moves it to 1, 2 and 3, where 3 equals count() and finishes. The old index can be -1 and the
  // new one can be count(); SetAdapter ignores both.
  ++currentIndex;
  if (old != 0) SetAdapter(old, false);
  SetAdapter(currentIndex, true);
  if (currentIndex == count()) Finish();
}

bool ArrowOrbitBtn::Takes(PointerPress press) const {
  // If press 7 holds the trace and has entered nothing, press 8 takes over. Once 7 has entered a
  // segment, 8 is refused until 7 is up.
  if (tracer_.Held() && tracer_.Press().press == press.press) return false;
  return !tracer_.Held() || !traced_;
}

void ArrowOrbitBtn::Begin(PointerPress press) {
  // The reset comes before Advance, so a takeover counts from -1 again and does not add its press
  // to the earlier trace.
  if (tracer_.Taken()) ResetTrace();
  tracer_.Take(press);
  traced_ = false;
  Advance();
}

void ArrowOrbitBtn::Entered() {
  if (currentIndex >= count()) return;
  const PointerPress by = EventSystem::ActingPointer();
  // A mouse passing over with its button up traces nothing.
  if (by.press == 0) return;
  // A press that may take the trace begins it and goes on to count this segment as well. The
  // tracing press goes straight on, and a different one is turned away.
  if (Takes(by))
    Begin(by);
  else if (tracer_.Press().press != by.press)
    return;
  if (currentIndex >= count()) return;
  traced_ = true;
  // The blink sets the first segment's alpha every frame, so it has to stop for the fade-in below
  // to hold.
  isFlicker = false;
  MyPlaySound::Play(soundName);
  if (currentIndex >= 0)
    for (int i = 0; i <= currentIndex && i < count(); ++i)
      if (Transform* b = btns[static_cast<size_t>(i)].Get()) {
        MyUGUI::KillTweens(b, false);
        MyUGUI::Fade(b, 1.0f, 0.1f);
      }
  Advance();
}

void ArrowOrbitBtn::Finish() {
  ParticleManager::Instance()->Show(GetTransform()->Position(), 5);
  finishMessage.SendMessage();
  finishEvent.Invoke();
  finishEvent.RemoveAllListeners();
  // During this fade currentIndex stays at count(), which keeps Entered and OnFrame from starting
  // another trace.
  MyUGUI::Fade(GetTransform(), 0.0f, 0.5f).OnComplete(this, [this] {
    if (destoryWhenFinish)
      Destroy(GetObject());
    else
      Init();
  });
}

void ArrowOrbitBtn::OnFrame() {
  if (currentIndex < count()) {
    // The release is handled before the new presses, so one that lands in the same frame starts
    // from a reset trace.
    if (tracer_.WentUp()) {
      tracer_.Drop();
      ResetTrace();
    }
    for (const PointerState& p : Input::Pointers())
      if (p.down && p.held && Takes({p.id, p.press})) Begin({p.id, p.press});
  }
  if (isFlicker && count() > 0)
    if (Transform* first = btns.front().Get()) {
      bool on = std::fmod(Clock::Time(), 0.5) > 0.25;
      first->GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(on ? 1.0f : 0.0f);
    }
}

void ArrowOrbitBtn::Register() {
  using C = ArrowOrbitBtn;
  TypeRegistry::Get()
      .ComponentType<C>("ArrowOrbitBtn")
      .Field("btnParent", &C::btnParent)
      .Field("btns", &C::btns)
      .Field("finishMessage", &C::finishMessage)
      .Field("finishEvent", &C::finishEvent)
      .Field("soundName", &C::soundName)
      .Field("destoryWhenFinish", &C::destoryWhenFinish)
      .Field("autoHide", &C::autoHide)
      .Method("Play", &C::Play);
}
