/*
 * Plays named frame animations on the game clock, one at a time. The Play variants all end in the
 * overload that looks up the name, resets the time and records the start; OnFrame then advances
 * the time and reports completion. The frame shown is worked out from elapsed time and duration on
 * request, so no frame index is stored.
 */
#include "engine/fx/SkeletonPuppet.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/fx/SpriteFrame.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Clock.h"

namespace engine {

const std::string& SkeletonPuppet::DefaultName() const {
  static const std::string none;
  // A configured name is returned unchecked; Play logs a warning and fails if no animation has it.
  if (!defaultAnimation.empty()) return defaultAnimation;
  return animations.empty() ? none : animations.front().name;
}

void SkeletonPuppet::Play() { Play(DefaultName(), loop); }

void SkeletonPuppet::PlayOnce() { Play(DefaultName(), false); }

void SkeletonPuppet::PlayOnce(std::string name) { Play(name.empty() ? DefaultName() : name, false); }

void SkeletonPuppet::PlayLoop(std::string name) { Play(name.empty() ? DefaultName() : name, true); }

bool SkeletonPuppet::Play(std::string_view name, bool loopIt, std::function<void()> onDone) {
  // The first match wins when names repeat. On a miss the animation already running goes on
  // untouched.
  auto it = std::find_if(animations.begin(), animations.end(), [&](const PuppetAnimation& a) { return a.name == name; });
  if (it == animations.end()) {
    Log::Warning("SkeletonPuppet on \"" + Name() + "\" has no animation \"" + std::string(name) + "\"");
    return false;
  }
  current_ = static_cast<int>(it - animations.begin());
  looping_ = loopIt;
  playing_ = true;
  elapsed_ = 0;
  // Replaces the callback of an interrupted animation, which is then never called.
  onDone_ = std::move(onDone);
  played_.push_back({it->name, loopIt, Clock::Time()});
  // Drops the oldest record so that the history stays bounded.
  if (played_.size() > kMaxRecords) played_.pop_front();
  return true;
}

void SkeletonPuppet::Stop() { playing_ = false; }

const PuppetAnimation* SkeletonPuppet::Current() const {
  // animations is public, so the index may have outlived its entry.
  if (current_ < 0 || current_ >= static_cast<int>(animations.size())) return nullptr;
  return &animations[static_cast<size_t>(current_)];
}

const std::string& SkeletonPuppet::CurrentAnimation() const {
  static const std::string none;
  const PuppetAnimation* a = Current();
  return a ? a->name : none;
}

int SkeletonPuppet::CurrentFrame() const {
  const PuppetAnimation* a = Current();
  if (!a || a->frames.empty()) return 0;
  int n = static_cast<int>(a->frames.size());
  float d = std::max(1e-3f, a->duration);
  // With 4 frames over 1 s, 0.6 s gives frame 2. A finished single play rests at the full
  // duration, which gives 4 and is clamped to 3.
  return std::clamp(static_cast<int>(elapsed_ / d * static_cast<float>(n)), 0, n - 1);
}

const Sprite* SkeletonPuppet::CurrentSprite() const {
  const PuppetAnimation* a = Current();
  if (!a || a->frames.empty()) return nullptr;
  return a->frames[static_cast<size_t>(CurrentFrame())].get();
}

void SkeletonPuppet::OnEnabled() {
  if (playOnAwake && !animations.empty()) Play();
}

void SkeletonPuppet::OnFrame() {
  const PuppetAnimation* a = Current();
  if (!playing_ || !a) return;
  float d = std::max(1e-3f, a->duration);
  elapsed_ += Clock::DeltaTime();
  if (elapsed_ < d) return;
  if (looping_) {
    // A tick spanning several loops keeps the phase but reports one completion.
    elapsed_ = std::fmod(elapsed_, d);
  } else {
    elapsed_ = d;
    playing_ = false;
  }
  // Handlers may start another animation: take what this completion needs first.
  std::string name = a->name;
  auto done = std::move(onDone_);
  // A moved-from function has no guaranteed state, so it is emptied explicitly. This must precede
  // the call, or it would wipe a callback set by a handler that plays again. On a loop the
  // callback thus runs after the first pass only, while onComplete is raised again on later ones.
  onDone_ = nullptr;
  if (done) done();
  onComplete.Invoke(name);
}

void SkeletonPuppet::Draw(RenderContext& ctx) {
  DrawFrame(ctx, this, CurrentSprite(), color, flipX);
}

void PuppetAnimation::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<PuppetAnimation>("PuppetAnimation")
      .Field("name", &PuppetAnimation::name)
      .Field("frames", &PuppetAnimation::frames)
      .Field("duration", &PuppetAnimation::duration);
}

void SkeletonPuppet::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  using SP = SkeletonPuppet;
  r.ComponentType<SP, Renderer>("SkeletonPuppet")
      .Field("animations", &SP::animations)
      .Field("defaultAnimation", &SP::defaultAnimation)
      .Field("loop", &SP::loop)
      .Field("playOnAwake", &SP::playOnAwake)
      .Field("color", &SP::color)
      .Field("flipX", &SP::flipX)
      .Field("onComplete", &SP::onComplete)
      .Method("Play", static_cast<void (SP::*)()>(&SP::Play))
      .Method("PlayOnce", static_cast<void (SP::*)()>(&SP::PlayOnce))
      .Method("PlayOnce", static_cast<void (SP::*)(std::string)>(&SP::PlayOnce))
      .Method("PlayLoop", &SP::PlayLoop)
      .Method("Stop", &SP::Stop);
}

}  // namespace engine
