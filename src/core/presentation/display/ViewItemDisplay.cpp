/*
 * Animates one object, which is itself an entry in its viewItem, through a queue that keeps just
 * the newest waiting request. Show and Hide enqueue ShowSelf or HideSelf; these set the state and
 * start the item tweens, and the last tween started leads to End or HideEnd, which frees the
 * queue. The immediate variants stop the tweens, write the final state directly and free the queue
 * themselves. generation_ goes up with each of these steps and voids older deactivation timers,
 * while m_isShowing follows the step that has started, not a request still waiting.
 */
#include "src/core/presentation/display/ViewItemDisplay.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/DefaultUIAnim.h"
#include "src/core/presentation/display/UIAnimatorSample.h"
#include "src/core/presentation/display/ViewDisplay.h"

namespace {
CanvasGroup* GroupOf(SceneObject* o) { return MethodExtensionForEngine::GetOrAddComponent<CanvasGroup>(o); }

// Switched on itself and on every object up to root (root's own state aside): at creation the
// children are not active in the hierarchy yet.
bool ActiveBelow(const SceneObject* o, const SceneObject* root) {
  // Root is never tested, so a particle system on root itself passes; one below a child that is
  // switched off does not.
  for (; o && o != root; o = o->Parent())
    if (!o->ActiveSelf()) return false;
  return true;
}
}  // namespace

void ViewItemDisplay::OnCreated() {
  if (displayAnimType == DisplayAnimType::DIY) {
    // DIY keeps the records and items set in the scene and adds the object itself after them. The
    // other types replace the whole viewItem, which leaves the object as the only item.
    viewItem.itemGameObjects.emplace_back(GetObject());
  } else {
    const UIAnimation* in = nullptr;
    const UIAnimation* out = nullptr;
    // An unknown type falls back to Scale, so both pointers are set before they are dereferenced
    // for the copy.
    if (!DefaultUIAnim::PresetsOf(displayAnimType, in, out)) {
      Log::Warning("ViewItemDisplay: unknown displayAnimType on " + Name() + ", scaling instead");
      DefaultUIAnim::PresetsOf(DisplayAnimType::Scale, in, out);
    }
    // The display's own copies: the durations written below are this display's alone.
    viewItem = ViewItem(*in, *out);
    viewItem.itemGameObjects.emplace_back(GetObject());
    // Only the move part is changed; a preset's other parts keep their durations, and the default
    // of -1 keeps them all.
    if (inAnimTime >= 0) viewItem.inAnim.move.duration = inAnimTime;
    if (outAnimTime >= 0) viewItem.outAnim.move.duration = outAnimTime;
  }
  // Must come before the immediate show or hide below, which works on the captured infos.
  // HideAtStart wins when both start flags are set.
  viewItem.CaptureInfos();
  if (particles.empty())
    for (ParticleSystem* ps : GetParticleSystems(GetObject(), true))
      if (ActiveBelow(ps->GetObject(), GetObject())) particles.emplace_back(ps);
  if (HideAtStart)
    HideImmediately();
  else if (ShowAtStart)
    ShowImmediately();
}

Tween ViewItemDisplay::PlayAnimation(const ItemInfo& itemInfo, const UIAnimation& animation, float delay,
                                     bool instantAnimation) {
  return UIAnimatorSample::PlayAnimation(itemInfo, animation, delay, instantAnimation);
}

void ViewItemDisplay::Enqueue(std::function<void()> action) {
  actions.push_back(std::move(action));
  RunQueue();
}

void ViewItemDisplay::RunQueue() {
  // If Show, Hide and Show arrive while an animation runs, only the last Show is run when it ends;
  // the two before it are cleared unseen.
  if (isAnimPlaying || actions.empty()) return;
  isAnimPlaying = true;
  std::function<void()> newest = std::move(actions.back());
  actions.clear();
  newest();
  // Requests made while the newest one started are dropped with the older ones.
  if (isAnimPlaying) actions.clear();
}

void ViewItemDisplay::ReleaseQueue() {
  isAnimPlaying = false;
  RunQueue();
}

void ViewItemDisplay::Show() {
  // WillBeShowing reads this only while a request waits, and the newest request is the one that
  // will run, so the latest write is the right answer.
  queuedShows_ = true;
  Enqueue([this] { ShowSelf(); });
}

void ViewItemDisplay::Show(bool checkIsShowing) {
  // m_isShowing turns true when a show starts, so during a running show this returns even if a
  // Hide is waiting behind it.
  if (checkIsShowing && m_isShowing) return;
  Show();
}

// The action dies with the display, so it never reaches into the next scene.
void ViewItemDisplay::RunWhileAlive(std::function<void()> finAction) {
  // There is no generation_ check here, unlike in DeactivateLater, so the action still runs when
  // another show or hide comes in between.
  MySuperInvoke::Run(this, 0.3f, [this, fin = std::move(finAction)] {
    fin();
  });
}

void ViewItemDisplay::ShowThen(std::function<void()> finAction) {
  Show();
  RunWhileAlive(std::move(finAction));
}

void ViewItemDisplay::Hide() {
  queuedShows_ = false;
  Enqueue([this] { HideSelf(); });
  DeactivateLater();
}

void ViewItemDisplay::Hide(bool checkIsShowing) {
  if (checkIsShowing && !m_isShowing) return;
  Hide();
}

void ViewItemDisplay::HideThen(std::function<void()> finAction) {
  Hide();
  RunWhileAlive(std::move(finAction));
}

void ViewItemDisplay::DeactivateLater() {
  uint64_t gen = generation_;
  MySuperInvoke::Run(this, 1.5f, [this, gen] {
    // For example, a hide at generation 5 sets the timer and a show one second later makes it 6;
    // at 1.5 s the numbers differ and the object stays active. ChangeGOActive is read when the
    // timer fires, not when it is set.
    if (generation_ == gen && ChangeGOActive) GetObject()->SetActive(false);
  });
}

// Both item loops start here, so two animations never drive the same items and the infos they walk
// all have a live object.
void ViewItemDisplay::KillTweeners() {
  for (Tween& t : tweeners) t.Kill(false);
  tweeners.clear();
  viewItem.DropDestroyed();
}

void ViewItemDisplay::SetItemAlphas(float alpha) {
  for (ItemInfo& info : viewItem.itemInfos)
    if (CanvasGroup* g = GroupOf(info.go.Get())) g->SetAlpha(alpha);
}

void ViewItemDisplay::SetOwnVisibility(bool visible) {
  CanvasGroup* g = GroupOf(GetObject());
  g->blocksRaycasts = visible;
  g->SetAlpha(visible ? 1.0f : 0.0f);
}

void ViewItemDisplay::StopParticles() {
  // Without this, a start scheduled by an earlier show would switch the particles on again after
  // the hide.
  CancelCalls("ShowParticle");
  for (auto& ps : particles)
    if (ps) {
      ps->GetObject()->SetActive(false);
      ps->Stop();
    }
}

void ViewItemDisplay::ShowParticle() {
  for (auto& ps : particles)
    if (ps) {
      ps->GetObject()->SetActive(true);
      ps->Play();
    }
}

void ViewItemDisplay::ShowItems(float delayOffset) {
  if (!SoundName.empty())
    MyPlaySound::Play(SoundName, 0);
  else if (SoundDelayTime >= 0)
    MyPlaySound::Play("物品入场", SoundDelayTime);
  // Has to come before the items start: the object is normally an item too and shares this canvas
  // group, so a later alpha of 1 would overwrite what a fade has set.
  SetOwnVisibility(true);
  KillTweeners();
  for (size_t i = 0; i < viewItem.itemInfos.size(); ++i) {
    const ItemInfo& info = viewItem.itemInfos[i];
    if (CanvasGroup* g = GroupOf(info.go.Get())) g->SetAlpha(1);
    // With delayTime 0.2 and no offset, three items wait 0.2, 0.4 and 0.6. All use the same
    // record, so the last one pushed ends last and can carry the end step.
    tweeners.push_back(PlayAnimation(info, viewItem.inAnim, delayTime * static_cast<float>(i + 1) + delayOffset, false));
  }
  if (!tweeners.empty() && tweeners.back().IsActive()) {
    tweeners.back().OnComplete(this, [this] { End(); });
    return;
  }
  // Nothing would ever call the end step, and every later request would wait for it.
  Log::Warning("ViewItemDisplay: the show of " + Name() + " has no tween to end on");
  End();
}

void ViewItemDisplay::HideItems(float delayOffset) {
  KillTweeners();
  // Runs backwards with the same delay for every item, which makes item 0 the last tween pushed
  // and the one that leads to HideEnd.
  for (size_t i = viewItem.itemInfos.size(); i-- > 0;)
    tweeners.push_back(PlayAnimation(viewItem.itemInfos[i], viewItem.outAnim, delayTime + delayOffset, false));
  if (!tweeners.empty() && tweeners.back().IsActive()) {
    tweeners.back().OnComplete(this, [this] { HideEnd(); });
    return;
  }
  Log::Warning("ViewItemDisplay: the hide of " + Name() + " has no tween to end on");
  HideEnd();
}

// These skip the queue on the way in, but they stop the running tweens and still finish in End or
// HideEnd, with colliders, finishDelegate and ReleaseQueue. Pass a real float: an int or double
// argument is ambiguous between the bool and float overloads.
void ViewItemDisplay::Show(float delayOffset) { ShowItems(delayOffset); }
void ViewItemDisplay::Hide(float delayOffset) { HideItems(delayOffset); }

void ViewItemDisplay::ShowSelf() {
  // Raised first, so a deactivation timer left by an earlier hide can no longer switch off the
  // object being shown.
  ++generation_;
  if (ChangeGOActive) GetObject()->SetActive(true);
  m_isShowing = true;
  // A later show or hide cancels the particle start of this one. Scheduled before the items start,
  // since an end step that runs at once may already start the next request.
  CancelCalls("ShowParticle");
  CallLater("ShowParticle", 1);
  ShowItems(0);
}

void ViewItemDisplay::End() {
  SwitchColliders(GetObject(), true);
  // Called while the display is still busy, so a Show or Hide made by a listener is queued and
  // then started by ReleaseQueue.
  finishDelegate.Invoke();
  ReleaseQueue();
}

void ViewItemDisplay::HideSelf() {
  ++generation_;
  m_isShowing = false;
  StopParticles();
  DeactivateLater();
  HideItems(0);
}

// Visibility and colliders go only now; the object's own alpha at 0 any earlier would hide the
// animation.
void ViewItemDisplay::HideEnd() {
  SetOwnVisibility(false);
  SwitchColliders(GetObject(), false);
  finishDelegate.Invoke();
  ReleaseQueue();
}

void ViewItemDisplay::ShowImmediately() {
  ++generation_;
  m_isShowing = true;
  // Comes before the alphas are written, so no running tween can change them afterwards.
  // finishDelegate is not invoked by this step, and a Hide that was waiting still plays once the
  // queue is released.
  KillTweeners();
  SetItemAlphas(1);
  // A fading hide leaves its items uninteractable; an immediate show must take taps again.
  for (ItemInfo& info : viewItem.itemInfos)
    if (CanvasGroup* g = GroupOf(info.go.Get())) g->interactable = true;
  SwitchColliders(GetObject(), true);
  SetOwnVisibility(true);
  if (ChangeGOActive) GetObject()->SetActive(true);
  CancelCalls("ShowParticle");
  CallLater("ShowParticle", 1);
  // A request that was running never reaches its end step now.
  ReleaseQueue();
}

void ViewItemDisplay::HideImmediately() {
  ++generation_;
  m_isShowing = false;
  KillTweeners();
  SetItemAlphas(0);
  SwitchColliders(GetObject(), false);
  SetOwnVisibility(false);
  StopParticles();
  // Must precede ReleaseQueue: a waiting show started there activates the object again, and the
  // reverse order would switch that show off.
  if (ChangeGOActive) GetObject()->SetActive(false);
  ReleaseQueue();
}

namespace {
void Switch(SceneObject* o, bool enabled) {
  for (Collider2D* c : o->GetComponents<Collider2D>()) c->SetEnabled(enabled);
  for (auto& child : o->Children()) {
    // The test is on children, not on the object passed in, so a ViewDisplay can hand over its own
    // object as root while panels nested below keep their colliders as they are.
    if (child->IsDestroyed() || child->GetComponent<ViewDisplay>()) continue;
    Switch(child.get(), enabled);
  }
}
}  // namespace

void ViewItemDisplay::SwitchColliders(SceneObject* root, bool enabled) {
  if (IsAlive(root)) Switch(root, enabled);
}

void ViewItemDisplay::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  using VID = ViewItemDisplay;
  // The numbers are written out by hand and have to agree with the enum's own values; DIY sits
  // apart at 99.
  r.EnumType<DisplayAnimType>("DisplayAnimType", {{"Move", 0}, {"Move2", 1}, {"MoveUp", 2}, {"MoveDown", 3},
                                                  {"MoveRight", 4}, {"Fade", 5}, {"FadeFast", 6}, {"Scale", 7},
                                                  {"DIY", 99}});
  // Show and Hide are overloaded, so each is cast to its exact signature to select one; the
  // templates that take a callable are not registered.
  r.ComponentType<VID>("ViewItemDisplay")
      .Field("viewItem", &VID::viewItem)
      .Field("HideAtStart", &VID::HideAtStart)
      .Field("ShowAtStart", &VID::ShowAtStart)
      .Field("AutoGetItems", &VID::AutoGetItems)
      .Field("displayAnimType", &VID::displayAnimType)
      .Field("inAnimTime", &VID::inAnimTime)
      .Field("outAnimTime", &VID::outAnimTime)
      .Field("finishDelegate", &VID::finishDelegate)
      .Field("delayTime", &VID::delayTime)
      .Field("SoundDelayTime", &VID::SoundDelayTime)
      .Field("SoundName", &VID::SoundName)
      .Field("playNextGroupWhenFinish", &VID::playNextGroupWhenFinish)
      .Field("particles", &VID::particles)
      .Field("ChangeGOActive", &VID::ChangeGOActive)
      .Method("Show", static_cast<void (VID::*)()>(&VID::Show))
      .Method("Show", static_cast<void (VID::*)(bool)>(&VID::Show))
      .Method("Show", static_cast<void (VID::*)(float)>(&VID::Show))
      .Method("Hide", static_cast<void (VID::*)()>(&VID::Hide))
      .Method("Hide", static_cast<void (VID::*)(bool)>(&VID::Hide))
      .Method("Hide", static_cast<void (VID::*)(float)>(&VID::Hide))
      .Method("ShowSelf", &VID::ShowSelf)
      .Method("HideSelf", &VID::HideSelf)
      .Method("ShowImmediately", &VID::ShowImmediately)
      .Method("HideImmediately", &VID::HideImmediately)
      .Method("End", &VID::End)
      .Method("ShowParticle", &VID::ShowParticle);
}
