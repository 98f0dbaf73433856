#pragma once
#include <vector>

#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

namespace engine {
class ParticleSystem;
class Slider;
}  // namespace engine

// The scene's progress bar over a slider: shown with its item display and particle effects when the
// first point is scored, filled in short steps, hidden at the end. Play code drives the bar marked
// IsInstance through Instance().
class ProgressBar : public Component {
 public:
  Ref<engine::Slider> slider;
  // Every particle system on the bar and below it, gathered when the bar starts.
  std::vector<Ref<engine::ParticleSystem>> particleSystems;
  bool IsInstance = false;
  bool isShowing = false;
  // The running value tween.
  Tween tweener;

  // The last bar created with IsInstance; none once it is destroyed.
  static ProgressBar* Instance() { return instance_.Get(); }

  void OnCreated() override;
  void OnFirstFrame() override;

  // False, and nothing else, when already showing.
  virtual bool Show();
  virtual void ShowWithZero();
  // Linear from where the bar stands; a running earlier value tween is killed first.
  virtual void UpdateValue(float value, float duration);
  // Stops the value tween even when hidden; check hides the display only when it shows.
  virtual void Hide(bool check);
  // Empty to full over time, then hidden.
  virtual void Show(float time);

  static void Register();

 private:
  static inline Ref<ProgressBar> instance_;
};
