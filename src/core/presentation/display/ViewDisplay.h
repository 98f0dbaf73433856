#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/presentation/display/ViewItem.h"

namespace engine {
class CanvasGroup;
}

// A whole panel shown and hidden group after group, the items of each group one after another. The
// groups come from the children named "group_..." (the end of the name picks the animation).
// Requests queue like those of ViewItemDisplay; the panel counts as showing above alpha 0.9. While a
// show runs, an item still unseen (waiting for its turn to fade in) takes no taps.
class ViewDisplay : public Component {
 public:
  std::vector<ViewItem> viewItems;
  bool HideAtStart = true;
  bool AutoGetItems = true;
  bool UseStartPos = false;
  Vec3 StartPos;  // scene data; nothing reads it
  // Run at the end of every show and hide when set.
  std::function<void()> finishDelegate;
  // The preset pair of "move" groups: 0 MoveInAnim2/MoveOutAnim2, 1 MoveInAnim/MoveOutAnim, else none.
  int defaultAnimIndex = 0;
  bool passManager = false;  // scene data; nothing reads it
  float SoundDelayTime = 0.1f;
  // The stagger between the items of one group.
  float delayTimeCoefficient = 0.25f;
  // The next group starts when the previous group's last item has finished (true) or starts (false).
  bool playNextGroupWhenFinish = false;

  bool isShowing();
  bool IsBusy() const { return isAnimPlaying; }

  void Show();
  void Hide();
  // Looks only: running animations are stopped, and the newest waiting request runs.
  void HideImmediately();
  void HideSelf();
  void End();
  // Builds the groups from the children when there are none yet; UpdateItem always builds and appends.
  void GetItems();
  void UpdateItem();
  Tween PlayAnimation(const ItemInfo& itemInfo, const UIAnimation& animation, float delayTime, bool instantAnimation);

  void OnCreated() override;
  void OnAfterFrame() override;

  static void Register();

 private:
  void Enqueue(std::function<void()> action);
  void RunQueue();
  void ReleaseQueue();
  void ShowSelf();
  void ShowGroup();
  void HideGroup();
  void HideEnd();
  void PlayParticles(bool play);
  // Rays of the items at alpha 0 off, those of the others as they were when the show began.
  void HoldUnseenItems();
  // Every item's rays back as they were.
  void ReleaseItems();

  int currentIndex = 0;
  std::vector<std::function<void()>> actions;
  bool isAnimPlaying = false;
  // The tweens of the running request, stopped by an immediate hide.
  std::vector<Tween> tweeners_;
  // Each item's own rays setting while a show holds them.
  std::vector<std::pair<Ref<engine::CanvasGroup>, bool>> itemRays_;
};
