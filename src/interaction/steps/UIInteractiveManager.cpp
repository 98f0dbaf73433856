/*
 * Runs a list of steps through one index, which is -1 before the start and the item count after
 * the finish. OnFirstFrame collects and initialises the steps and may start them; Play rewinds,
 * PlayNext turns the previous step off and the next one on, and going past the last step calls
 * Finish. Steps come back in through their NextStep, which calls PlayNext, so a run of steps that
 * end at once is played nested inside a single call.
 */
#include "src/interaction/steps/UIInteractiveManager.h"

#include <exception>

#include "engine/scene/Assets.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/DestroyByTime.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/effects/MarkDisplayEffect.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/steps/UIInteractiveItem.h"

namespace {
CanvasGroup* GroupOf(Component* c) { return MethodExtensionForEngine::GetOrAddComponent<CanvasGroup>(c->GetObject()); }
}  // namespace

UIInteractiveItem* UIInteractiveManager::CurrentItem() const {
  // isPlaying also keeps the index within the list, so the lookup below can't go out of range.
  if (!isPlaying()) return nullptr;
  return items[static_cast<size_t>(currentIndex)].Get();
}

void UIInteractiveManager::OnFirstFrame() {
  // Rebuilt from the hierarchy, so a list stored in the scene is replaced.
  items.clear();
  for (UIInteractiveItem* item : GetObject()->GetComponentsInChildren<UIInteractiveItem>()) items.emplace_back(item);
  // Each step is initialised before AutoPlayFirst below can play the first one, as steps set up in
  // Init what they use when enabled.
  for (auto& item : items)
    if (item) item->Init();
  CanvasGroup* group = GroupOf(this);
  if (HideWhenStart) group->SetAlpha(0);
  group->blocksRaycasts = false;
  if (AutoPlayFirst) Play();
  // Raycasts are turned on even when nothing is playing yet, since the tap listener needs them to
  // notice an idle tap.
  if (ShakeWhenDisable2) {
    group->blocksRaycasts = true;
    if (auto* down = MethodExtensionForEngine::GetOrAddComponent<PointerDown>(GetObject()))
      down->trigger.AddListener([this] { IdleTap(); }, this);
  }
  if (UseMark()) {
    // The mark stays hidden until ActivateMarkLater turns it on.
    if (Transform* m = mark.Get())
      m->GetObject()->SetActive(false);
    else
      Log::Error(Name() + " 缺少mark");
  }
}

void UIInteractiveManager::Play() {
  isFinish = false;
  CanvasGroup* group = GroupOf(this);
  // Makes the object visible again after HideWhenStart.
  group->SetAlpha(1);
  group->blocksRaycasts = true;
  for (auto& item : items)
    if (item) item->SetEnable(false);
  // PlayNext raises -1 to 0, so play begins at the first step, or goes straight to Finish when the
  // list is empty.
  currentIndex = -1;
  PlayNext();
}

void UIInteractiveManager::PlayNext() {
  int previous = currentIndex;
  // Advanced before the previous step is turned off. Disabling a step can complete a tween whose
  // callback calls NextStep, as in UIItemFade; with the index already moved on, that step is no
  // longer the current one and the call is ignored.
  ++currentIndex;
  int count = static_cast<int>(items.size());
  if (previous >= 0 && previous < count)
    if (UIInteractiveItem* item = items[static_cast<size_t>(previous)].Get()) item->SetEnable(false);
  // With 3 steps, the index goes from 2 to 3 here and the sequence ends.
  if (currentIndex >= count) {
    Finish();
    return;
  }
  if (UIInteractiveItem* item = items[static_cast<size_t>(currentIndex)].Get()) item->Play();
}

void UIInteractiveManager::Finish() {
  // Keeps the sound, star and mark from repeating on a second call; Play clears the flag.
  if (isFinish) return;
  try {
    // Finish can be called from outside in the middle of a sequence, so the whole list is turned
    // off, not just the last step.
    for (auto& item : items)
      if (item) item->SetEnable(false);
    isFinish = true;
    // Set past the end so that isPlaying turns false and a late NextStep finds no running step.
    // This comes before the effects, so an exception caught below still leaves the sequence
    // finished.
    currentIndex = static_cast<int>(items.size());
    GroupOf(this)->blocksRaycasts = true;
    if (effectWhenFinish) {
      MyPlaySound::Play("xiaochenggong");
      if (SceneObject* star = Assets::LoadTemplate("Particle/Star")) {
        SceneObject* made = CreateCopy(star, GetTransform()->Parent());
        Vec3 at = GetTransform()->Position();
        made->GetTransform()->SetPosition({at.x, at.y, -1});
        made->AddComponent<DestroyByTime>()->time = 5;
      }
    }
    if (MarkWhenFinish) {
      if (mark)
        ShowMark();
      else
        Log::Error("Missing mark:" + Name());
    }
    if (ShowWhenFinish) Tweens::Fade(GroupOf(this), 1, 0.5f);
  } catch (const std::exception& ex) {
    Log::Error(std::string("UIInteractiveManager.Finish: ") + ex.what());
  }
}

void UIInteractiveManager::IdleTap() {
  // While a step is running, a tap gets no error shake.
  if (!isPlaying()) Punch(0);
}

void UIInteractiveManager::Punch(float) {
  // Completing the running shake first lets the new one start from its end state instead of from
  // mid-swing.
  tweener.Kill(true);
  tweener = MyUGUI::PunchRotation(GetTransform());
  MyPlaySound::PlayDef(SoundName::Error);
}

void UIInteractiveManager::Stop() { tweener.Kill(true); }

void UIInteractiveManager::ShowMark() {
  if (!mark) return;
  MarkDisplayEffect::Instance()->Create(mark->Parent(), 3);
  ActivateMarkLater();
}

void UIInteractiveManager::ShowMark(Vec3 startPos) {
  if (!mark) {
    Log::Warning("UIInteractiveManager.ShowMark: " + Name() + " has no mark");
    return;
  }
  MarkDisplayEffect::Instance()->Create(startPos, mark->Parent(), 3);
  ActivateMarkLater();
}

// Turns the mark on 2 s after the effect is created. Both ShowMark overloads check mark
// beforehand, because m is used here without a test.
void UIInteractiveManager::ActivateMarkLater() {
  Transform* m = mark.Get();
  MySuperInvoke::Run(m, 2, [m] { m->GetObject()->SetActive(true); });
}

void UIInteractiveManager::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIInteractiveManager>("UIInteractiveManager")
      .Field("AutoPlayFirst", &UIInteractiveManager::AutoPlayFirst)
      .Field("HideWhenStart", &UIInteractiveManager::HideWhenStart)
      .Field("effectWhenFinish", &UIInteractiveManager::effectWhenFinish)
      .Field("MarkWhenFinish", &UIInteractiveManager::MarkWhenFinish)
      .Field("MarkWhenCall", &UIInteractiveManager::MarkWhenCall)
      .Field("mark", &UIInteractiveManager::mark)
      .Field("ShowWhenFinish", &UIInteractiveManager::ShowWhenFinish)
      .Field("ShakeWhenDisable2", &UIInteractiveManager::ShakeWhenDisable2)
      .Field("items", &UIInteractiveManager::items)
      .Field("currentIndex", &UIInteractiveManager::currentIndex)
      .Field("StartEvent", &UIInteractiveManager::StartEvent)
      .Field("isFinish", &UIInteractiveManager::isFinish)
      .Method("Play", &UIInteractiveManager::Play)
      .Method("PlayNext", &UIInteractiveManager::PlayNext)
      .Method("Finish", &UIInteractiveManager::Finish)
      .Method("ShowMark", static_cast<void (UIInteractiveManager::*)()>(&UIInteractiveManager::ShowMark))
      .Method("ShowMark", static_cast<void (UIInteractiveManager::*)(Vec3)>(&UIInteractiveManager::ShowMark))
      .Method("Punch", &UIInteractiveManager::Punch)
      .Method("Stop", &UIInteractiveManager::Stop);
}
