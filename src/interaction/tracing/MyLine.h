#pragma once
#include <string>

#include "src/core/EngineUse.h"

namespace engine {
class LineRenderer;
}  // namespace engine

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
  static void Register();

 private:
  Vec3 lastPos;
  float lastSoundTime = 0;
};
