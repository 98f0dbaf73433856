#pragma once
#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/display/DisplayAnimType.h"
#include "src/core/presentation/display/ViewItem.h"

// Shows and hides one UI object with a preset animation, its entry sound, its particle effects and
// the 2D colliders under it. Requests queue while an animation runs; when it ends only the newest
// waiting one runs. The object's own canvas group carries its visibility.
class ViewItemDisplay : public Component {
 public:
  ViewItem viewItem;
  bool HideAtStart = true;
  bool ShowAtStart = false;
  bool AutoGetItems = true;  // scene data; nothing reads it
  DisplayAnimType displayAnimType = DisplayAnimType::Scale;
  // From 0 on: the move duration of this display's own show (hide) record.
  float inAnimTime = -1;
  float outAnimTime = -1;
  // After every animated show and hide.
  CallbackList<> finishDelegate;
  // Item i waits delayTime * (i + 1) at show; every item waits delayTime at hide.
  float delayTime = 0;
  // Delay of the default entry sound; below 0 no default sound.
  float SoundDelayTime = 0.1f;
  // When set, played at once at show instead of the default.
  std::string SoundName;
  bool playNextGroupWhenFinish = true;  // scene data; nothing reads it
  // Filled at creation from the systems on the object and its active children when empty.
  std::vector<Ref<ParticleSystem>> particles;
  bool ChangeGOActive = false;

  bool isShowing() const { return m_isShowing; }
  // Shown once the request waiting behind the running animation has run, if any waits.
  bool WillBeShowing() const { return actions.empty() ? m_isShowing : queuedShows_; }
  bool IsBusy() const { return isAnimPlaying; }

  void Show();
  void Show(bool checkIsShowing);
  // finAction runs 0.3 s later whether or not the show has run by then, unless the display is gone.
  template <class F>
    requires std::invocable<F&>
  void Show(F&& finAction) {
    ShowThen(std::function<void()>(std::forward<F>(finAction)));
  }
  void Hide();
  void Hide(bool checkIsShowing);
  template <class F>
    requires std::invocable<F&>
  void Hide(F&& finAction) {
    HideThen(std::function<void()>(std::forward<F>(finAction)));
  }
  // Only the item animations, every item delayed by delayOffset more; no queue, state or particles.
  void Show(float delayOffset);
  void Hide(float delayOffset);

  // The animated steps themselves, at once and outside the queue.
  void ShowSelf();
  void HideSelf();
  void ShowImmediately();
  void HideImmediately();
  // The end step of a show.
  void End();
  void ShowParticle();

  Tween PlayAnimation(const ItemInfo& itemInfo, const UIAnimation& animation, float delayTime, bool instantAnimation);

  void OnCreated() override;

  // The box, circle and polygon colliders of root and its children, depth first; a child holding its
  // own ViewDisplay is skipped with everything under it.
  static void SwitchColliders(SceneObject* root, bool enabled);

  static void Register();

 private:
  void ShowThen(std::function<void()> finAction);
  void HideThen(std::function<void()> finAction);
  void RunWhileAlive(std::function<void()> finAction);
  void Enqueue(std::function<void()> action);
  void RunQueue();
  void ShowItems(float delayOffset);
  void HideItems(float delayOffset);
  void HideEnd();
  void KillTweeners();
  void StopParticles();
  void SetItemAlphas(float alpha);
  void SetOwnVisibility(bool visible);
  // Ends the running request and runs the newest waiting one (after an immediate show or hide).
  void ReleaseQueue();
  // Deactivates the object 1.5 s from now unless another show or hide runs first.
  void DeactivateLater();

  std::vector<Tween> tweeners;
  std::vector<std::function<void()>> actions;
  bool m_isShowing = false;
  bool isAnimPlaying = false;
  // What the newest waiting request does.
  bool queuedShows_ = false;
  // Bumped by every show or hide step, so deferred actions of an older one do nothing.
  uint64_t generation_ = 0;
};
