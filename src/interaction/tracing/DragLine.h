#pragma once
#include "src/core/EngineUse.h"

namespace engine {
class Image;
}  // namespace engine

// An image stretched every frame between two points, unseen while it follows them; Hide reveals it
// where it was last stretched.
class DragLine : public Component {
 public:
  Ref<Image> image;
  Ref<Transform> startPos;
  Ref<Transform> endPos;
  bool isShowing = false;
  CallbackList<> finEvent;

  void Play() {}
  virtual void Show();
  virtual void Hide();
  void Finish() { finEvent.Invoke(); }

  void OnFrame() override;
  static void Register();
};
