#pragma once
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// A placeholder of the scene builders: it carries fields so the files that hold it load, and does
// nothing.
class TestLine : public Component {
 public:
  Ref<Transform> startPos;
  Ref<Transform> endPos;
  Ref<Image> image;
  CallbackList<> finEvent;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
