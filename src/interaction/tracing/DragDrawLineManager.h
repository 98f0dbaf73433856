#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"

class DragDrawLine;
class DragItem;

// Traces its strokes in order with one pen and puts the pen back in its slot after the last.
class DragDrawLineManager : public Component {
 public:
  std::vector<Ref<DragDrawLine>> dragDrawLines;
  Ref<DragItem> dragItem;
  Ref<Transform> dragItemSlot;
  int index = -1;
  CallbackList<> finEvent;

  void Play();

  void OnFirstFrame() override;

 private:
  void NextStroke();
  void Finish();
  std::vector<Ref<DragDrawLine>> hooked_;
};

namespace engine {
class Image;
class LineRenderer;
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
};

// The twin of DragLine that shows and hides its image by activation.
class DrawLineManager : public DragLine {
 public:
  void Show() override;
  void Hide() override;

  void OnFirstFrame() override;
};

// A two-point line renderer kept between two transforms.
class MyLine : public Component {
 public:
  Ref<LineRenderer> line;
  Ref<Transform> tran1;
  Ref<Transform> tran2;
  std::string soundName = "shua";

  void Stop() { GetObject()->SetActive(false); }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Vec3 lastPos;
  float lastSoundTime = 0;
};

void RegisterTracing();
