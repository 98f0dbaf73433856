#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/CallbackList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// One named animation of a puppet: its frames spread evenly over its duration.
struct PuppetAnimation {
  std::string name;
  std::vector<std::shared_ptr<Sprite>> frames;
  float duration = 1;

  static void Register();
};

// The stand-in for the pets' skeletal animations: named frame animations played looped or once on
// the game clock, drawn through the shared renderer base. It keeps a record of what it played.
class SkeletonPuppet : public Renderer {
 public:
  std::vector<PuppetAnimation> animations;
  std::string defaultAnimation;  // empty: the first animation
  bool loop = true;              // how the default animation repeats
  bool playOnAwake = true;
  Color color = Color::White();
  bool flipX = false;
  // With the animation's name, each time it completes (every pass of a loop).
  CallbackList<std::string> onComplete;

  // The default animation with its own repeat.
  void Play();
  // The default animation once.
  void PlayOnce();
  // A named animation; onDone runs once, at its first completion. False (one log line) when it
  // has no such animation.
  bool Play(std::string_view name, bool loop, std::function<void()> onDone = {});
  // For scene bindings; an empty name is the default animation.
  void PlayOnce(std::string name);
  void PlayLoop(std::string name);
  // Holds the frame it shows.
  void Stop();

  bool IsPlaying() const { return playing_; }
  // The animation shown, empty before the first play.
  const std::string& CurrentAnimation() const;
  int CurrentFrame() const;
  const Sprite* CurrentSprite() const;
  const std::string& DefaultName() const;

  struct PlayRecord {
    std::string animation;
    bool loop = false;
    double time = 0;  // game time
  };
  // The most recent plays, oldest first.
  const std::deque<PlayRecord>& Played() const { return played_; }
  static constexpr size_t kMaxRecords = 256;

  void OnEnabled() override;
  void OnFrame() override;
  void Draw(RenderContext& ctx) override;

  static void Register();

 private:
  const PuppetAnimation* Current() const;
  int current_ = -1;
  bool looping_ = false;
  bool playing_ = false;
  float elapsed_ = 0;
  std::function<void()> onDone_;
  std::deque<PlayRecord> played_;
};

}  // namespace engine
