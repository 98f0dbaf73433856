/*
 * Plays a panel's show from the first group to the last and its hide from the last to the first,
 * with one request running at a time. Show and Hide put an action in the queue; the action walks
 * currentIndex through viewItems, and each group's tween callback starts the next group. Both
 * walks finish in an end step that switches the colliders, calls finishDelegate and frees the
 * queue. isAnimPlaying stays set from the start of a request until ReleaseQueue, so every path out
 * of a request has to reach that call or later requests wait for ever.
 */
#include "src/core/presentation/display/ViewDisplay.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/display/DefaultUIAnim.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/UIAnimatorSample.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

namespace {
// Says that a tween is missing, so the animation breaks off and later FSM steps may suffer. Logged
// when the tween that a group would chain on is not active.
constexpr const char* kNoTween = "tween 缺失，动画会中断执行，可能会影响之后的FSM运行";

CanvasGroup* GroupOf(SceneObject* o) { return MethodExtensionForEngine::GetOrAddComponent<CanvasGroup>(o); }
}  // namespace

void ViewDisplay::OnCreated() {
  if (UseStartPos) GetObject()->EnsureRect()->SetAnchoredPosition3D({0, 0, 0});
  // The order matters: CaptureInfos reads the item objects that GetItems fills in, and
  // HideImmediately clears the alpha of the captured infos.
  if (AutoGetItems) GetItems();
  for (ViewItem& group : viewItems) group.CaptureInfos();
  if (HideAtStart) HideImmediately();
}

// ShowSelf sets this alpha to 1 before the first item moves and HideEnd sets it to 0 after the
// last, so the panel counts as showing during both animations.
bool ViewDisplay::isShowing() { return GroupOf(GetObject())->Alpha() > 0.9f; }

Tween ViewDisplay::PlayAnimation(const ItemInfo& itemInfo, const UIAnimation& animation, float delay,
                                 bool instantAnimation) {
  return UIAnimatorSample::PlayAnimation(itemInfo, animation, delay, instantAnimation);
}

void ViewDisplay::GetItems() {
  if (viewItems.empty()) UpdateItem();
}

void ViewDisplay::UpdateItem() {
  std::vector<SceneObject*> groups;
  for (auto& child : GetObject()->Children())
    if (!child->IsDestroyed() && StartsWith(child->Name(), "group_")) groups.push_back(child.get());
  // Without any "group_" child the panel is its own single group, and the end of its own name
  // picks the animation.
  if (groups.empty()) groups.push_back(GetObject());
  for (SceneObject* g : groups) {
    // Only the ending is compared in lower case: "group_Fade" becomes "group_fade" and gets the
    // fade pair, while the prefix was tested on the name as written.
    std::string name = ToLowerAscii(g->Name());
    ViewItem item;
    if (EndsWith(name, "fade")) {
      item = ViewItem(DefaultUIAnim::FadeInAnim(), DefaultUIAnim::FadeOutAnim());
    } else if (EndsWith(name, "fadefast")) {
      item = ViewItem(DefaultUIAnim::FadeFastInAnim(), DefaultUIAnim::FadeFastOutAnim());
    } else if (EndsWith(name, "move")) {
      if (defaultAnimIndex == 0)
        item = ViewItem(DefaultUIAnim::MoveInAnim2(), DefaultUIAnim::MoveOutAnim2());
      else if (defaultAnimIndex == 1)
        item = ViewItem(DefaultUIAnim::MoveInAnim(), DefaultUIAnim::MoveOutAnim());
    } else if (EndsWith(name, "moveright") || EndsWith(name, "spring")) {
      item = ViewItem(DefaultUIAnim::ListMoveInRightAnim(), DefaultUIAnim::ListMoveOutRightAnim());
    } else {
      item = ViewItem(DefaultUIAnim::ScaleInAnim(), DefaultUIAnim::ScaleOutAnim());
    }
    for (auto& child : g->Children())
      if (!child->IsDestroyed()) item.itemGameObjects.emplace_back(child.get());
    viewItems.push_back(std::move(item));
  }
  // A first group without live children takes the panel's direct children instead. Index 0 exists
  // here because the loop above has added at least one group.
  if (viewItems[0].itemGameObjects.empty())
    for (auto& child : GetObject()->Children())
      if (!child->IsDestroyed()) viewItems[0].itemGameObjects.emplace_back(child.get());
}

void ViewDisplay::Enqueue(std::function<void()> action) {
  actions.push_back(std::move(action));
  RunQueue();
}

void ViewDisplay::RunQueue() {
  // While a request runs, new ones only pile up. If Hide and then Show arrive during a show, the
  // release runs just the Show, which finds the panel showing and releases again at once.
  if (isAnimPlaying || actions.empty()) return;
  isAnimPlaying = true;
  // Moved out before the clear, which would destroy it. The flag is already set because the action
  // may finish at once and clear it through ReleaseQueue.
  std::function<void()> newest = std::move(actions.back());
  actions.clear();
  newest();
}

void ViewDisplay::ReleaseQueue() {
  tweeners_.clear();
  isAnimPlaying = false;
  RunQueue();
}

void ViewDisplay::Show() {
  Enqueue([this] { ShowSelf(); });
}

void ViewDisplay::Hide() {
  Enqueue([this] { HideSelf(); });
}

void ViewDisplay::ShowSelf() {
  if (isShowing()) {
    ReleaseQueue();
    return;
  }
  MyPlaySound::Play("daojuchuxian", SoundDelayTime);
  CanvasGroup* g = GroupOf(GetObject());
  g->blocksRaycasts = true;
  g->SetAlpha(1);
  currentIndex = 0;
  tweeners_.clear();
  // Gives back rays still held from an earlier show before they are recorded again; otherwise a
  // held false would be stored as the item's own setting.
  ReleaseItems();
  for (ViewItem& group : viewItems)
    for (ItemInfo& info : group.itemInfos)
      if (SceneObject* o = info.go.Get()) {
        CanvasGroup* item = GroupOf(o);
        itemRays_.emplace_back(item, item->blocksRaycasts);
      }
  ShowGroup();
  // Covers the time until the first OnAfterFrame. If ShowGroup has already reached End, the list
  // is empty and this does nothing.
  HoldUnseenItems();
}

void ViewDisplay::HoldUnseenItems() {
  for (auto& [group, rays] : itemRays_)
    if (CanvasGroup* g = group.Get()) g->blocksRaycasts = rays && g->Alpha() > 0;
}

void ViewDisplay::ReleaseItems() {
  for (auto& [group, rays] : itemRays_)
    if (CanvasGroup* g = group.Get()) g->blocksRaycasts = rays;
  itemRays_.clear();
}

void ViewDisplay::OnAfterFrame() {
  if (!itemRays_.empty()) HoldUnseenItems();
}

// Starts one group and hooks the next call of itself to the tween of the group's last item.
// currentIndex moves on before anything plays, so the re-entry finds the next group; running past
// the end leads to End.
void ViewDisplay::ShowGroup() {
  if (currentIndex >= static_cast<int>(viewItems.size())) {
    End();
    return;
  }
  ViewItem& group = viewItems[static_cast<size_t>(currentIndex++)];
  group.DropDestroyed();
  if (group.itemInfos.empty()) {
    // Nothing to wait for: the next group follows at once.
    Log::Warning("ViewDisplay: an empty group in " + Name());
    ShowGroup();
    return;
  }
  Tween last;
  for (size_t i = 0; i < group.itemInfos.size(); ++i) {
    const ItemInfo& info = group.itemInfos[i];
    // A hide can leave items at alpha 0, and an animation without a fade part would not bring them
    // back.
    if (CanvasGroup* g = GroupOf(info.go.Get())) g->SetAlpha(1);
    // With the default coefficient of 0.25, three items wait 0, 0.25 and 0.5.
    last = PlayAnimation(info, group.inAnim, delayTimeCoefficient * static_cast<float>(i), false);
    if (last.IsActive()) tweeners_.push_back(last);
  }
  if (!last.IsActive()) {
    Log::Warning(kNoTween);
    // The show goes no further, but the panel must not stay busy for ever.
    End();
    return;
  }
  if (playNextGroupWhenFinish)
    last.OnComplete(this, [this] { ShowGroup(); });
  else
    last.OnStart(this, [this] { ShowGroup(); });
}

// ReleaseQueue comes last because it may start a waiting hide at once, whose particle stop must
// not be undone by the play here. A request made inside finishDelegate still finds the panel busy
// and is queued.
void ViewDisplay::End() {
  ReleaseItems();
  ViewItemDisplay::SwitchColliders(GetObject(), true);
  if (finishDelegate) finishDelegate();
  PlayParticles(true);
  ReleaseQueue();
}

void ViewDisplay::HideSelf() {
  if (!isShowing()) {
    ReleaseQueue();
    return;
  }
  ReleaseItems();
  PlayParticles(false);
  // With no groups this is -1, so HideGroup goes straight to HideEnd.
  currentIndex = static_cast<int>(viewItems.size()) - 1;
  tweeners_.clear();
  HideGroup();
}

void ViewDisplay::HideGroup() {
  if (currentIndex < 0) {
    HideEnd();
    return;
  }
  ViewItem& group = viewItems[static_cast<size_t>(currentIndex--)];
  group.DropDestroyed();
  if (group.itemInfos.empty()) {
    Log::Warning("ViewDisplay: an empty group in " + Name());
    HideGroup();
    return;
  }
  Tween first;
  size_t n = group.itemInfos.size();
  for (size_t a = 0; a < n; ++a) {
    // Items leave in reverse: of three, item 2 waits 0, item 1 waits 0.25 and item 0 waits 0.5.
    // The tween of item 0 starts last, so the next group waits for that one.
    Tween t = PlayAnimation(group.itemInfos[n - 1 - a], group.outAnim, delayTimeCoefficient * static_cast<float>(a), false);
    if (t.IsActive()) tweeners_.push_back(t);
    if (a == n - 1) first = t;
  }
  if (!first.IsActive()) {
    Log::Warning(std::string(kNoTween) + " :" + group.itemInfos[0].go->Name());
    // Unlike a show, a hide goes on with the next group when the tween is missing, so it still
    // reaches HideEnd.
    HideGroup();
    return;
  }
  first.OnComplete(this, [this] { HideGroup(); });
}

// The panel's own alpha drops only here; at 0 any earlier it would cover up the items' animations.
void ViewDisplay::HideEnd() {
  CanvasGroup* g = GroupOf(GetObject());
  g->blocksRaycasts = false;
  g->SetAlpha(0);
  ViewItemDisplay::SwitchColliders(GetObject(), false);
  if (finishDelegate) finishDelegate();
  ReleaseQueue();
}

// Does not call finishDelegate itself, but a waiting request started by the release below plays in
// full and does.
void ViewDisplay::HideImmediately() {
  ReleaseItems();
  MyUGUI::FadeImmediate(GetObject(), 0);
  for (ViewItem& group : viewItems)
    for (ItemInfo& info : group.itemInfos)
      if (CanvasGroup* g = GroupOf(info.go.Get())) g->SetAlpha(0);
  ViewItemDisplay::SwitchColliders(GetObject(), false);
  GroupOf(GetObject())->blocksRaycasts = false;
  PlayParticles(false);
  // A running show or hide would otherwise finish on top of this, or never release the queue.
  if (isAnimPlaying) {
    for (Tween& t : tweeners_) t.Kill(false);
    ReleaseQueue();
  }
}

void ViewDisplay::PlayParticles(bool play) {
  for (ParticleSystem* ps : GetParticleSystems(GetObject())) {
    if (play)
      ps->Play();
    else
      ps->Stop();
  }
}

void ViewDisplay::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  // HideSelf and End are bound too. Called directly they skip Enqueue, yet their path still leads
  // to ReleaseQueue.
  r.ComponentType<ViewDisplay>("ViewDisplay")
      .Field("viewItems", &ViewDisplay::viewItems)
      .Field("HideAtStart", &ViewDisplay::HideAtStart)
      .Field("AutoGetItems", &ViewDisplay::AutoGetItems)
      .Field("UseStartPos", &ViewDisplay::UseStartPos)
      .Field("StartPos", &ViewDisplay::StartPos)
      .Field("defaultAnimIndex", &ViewDisplay::defaultAnimIndex)
      .Field("passManager", &ViewDisplay::passManager)
      .Field("SoundDelayTime", &ViewDisplay::SoundDelayTime)
      .Field("delayTimeCoefficient", &ViewDisplay::delayTimeCoefficient)
      .Field("playNextGroupWhenFinish", &ViewDisplay::playNextGroupWhenFinish)
      .Method("Show", &ViewDisplay::Show)
      .Method("Hide", &ViewDisplay::Hide)
      .Method("HideImmediately", &ViewDisplay::HideImmediately)
      .Method("HideSelf", &ViewDisplay::HideSelf)
      .Method("End", &ViewDisplay::End)
      .Method("GetItems", &ViewDisplay::GetItems)
      .Method("UpdateItem", &ViewDisplay::UpdateItem);
}
