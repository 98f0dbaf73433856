/*
 * Steps through a sprite list by adding up game clock time and spending it in whole frame steps.
 * Play and SetFrame reset the time gathered, Stop keeps both frame and time, and Draw shows the
 * sprite at the index whether playing or not.
 */
#include "engine/fx/FrameAnimator.h"

#include <algorithm>

#include "engine/fx/SpriteFrame.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Clock.h"

namespace engine {

void FrameAnimator::Play() {
  frame_ = 0;
  elapsed_ = 0;
  playing_ = !sprites.empty();
}

void FrameAnimator::Stop() { playing_ = false; }

void FrameAnimator::SetFrame(int index) {
  if (sprites.empty()) return;
  frame_ = std::clamp(index, 0, static_cast<int>(sprites.size()) - 1);
  elapsed_ = 0;
}

const Sprite* FrameAnimator::CurrentSprite() const {
  if (sprites.empty()) return nullptr;
  // Clamped again because sprites is public and may have shrunk since the index was set.
  return sprites[static_cast<size_t>(std::clamp(frame_, 0, static_cast<int>(sprites.size()) - 1))].get();
}

void FrameAnimator::OnEnabled() {
  if (playOnAwake) Play();
}

void FrameAnimator::OnFrame() {
  if (!playing_ || framesPerSecond <= 0 || sprites.empty()) return;
  float step = 1.0f / framesPerSecond;
  int count = static_cast<int>(sprites.size());
  elapsed_ += Clock::DeltaTime();
  // A long tick can pass several frames: at 10 per second, 0.25 s advances two and leaves about
  // 0.05 for the next tick.
  while (elapsed_ >= step && playing_) {
    elapsed_ -= step;
    if (frame_ + 1 < count) {
      ++frame_;
    } else if (loop) {
      frame_ = 0;
    } else {
      // Cleared before the callbacks, so a handler that calls Play is not stopped again.
      playing_ = false;
      onEnd.Invoke();
    }
  }
}

void FrameAnimator::Draw(RenderContext& ctx) {
  DrawFrame(ctx, this, CurrentSprite(), color, flipX);
}

void FrameAnimator::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<FrameAnimator, Renderer>("FrameAnimator")
      .Field("sprites", &FrameAnimator::sprites)
      .Field("framesPerSecond", &FrameAnimator::framesPerSecond)
      .Field("loop", &FrameAnimator::loop)
      .Field("playOnAwake", &FrameAnimator::playOnAwake)
      .Field("color", &FrameAnimator::color)
      .Field("flipX", &FrameAnimator::flipX)
      .Field("onEnd", &FrameAnimator::onEnd)
      .Method("Play", &FrameAnimator::Play)
      .Method("Stop", &FrameAnimator::Stop);
}

}  // namespace engine
