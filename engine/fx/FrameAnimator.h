#pragma once
#include <memory>
#include <vector>

#include "engine/reflect/CallbackList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Shows a list of sprites one after another at a rate, on the game clock, looping or once.
class FrameAnimator : public Renderer {
 public:
  std::vector<std::shared_ptr<Sprite>> sprites;
  float framesPerSecond = 12;
  bool loop = true;
  bool playOnAwake = true;
  Color color = Color::White();
  bool flipX = false;
  // Once the last frame of a pass played once has had its time; a looping pass never ends.
  CallbackList<> onEnd;

  // From the first frame.
  void Play();
  // Holds the frame it shows.
  void Stop();
  bool IsPlaying() const { return playing_; }
  int CurrentFrame() const { return frame_; }
  void SetFrame(int index);
  const Sprite* CurrentSprite() const;

  void OnEnabled() override;
  void OnFrame() override;
  void Draw(RenderContext& ctx) override;

  static void Register();

 private:
  int frame_ = 0;
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace engine
