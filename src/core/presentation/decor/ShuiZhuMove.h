#pragma once
#include <vector>

#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// Falling drops: while enabled, every child falls 100 units over `time`, fades out, returns and
// shows at 0.7 alpha; then the next cycle starts.
class ShuiZhuMove : public Component {
 public:
  float time = 3;
  std::vector<Ref<Transform>> childs;
  std::vector<Vec3> childs_vector;
  Sequence se;  // not used
  bool isPlay = false;
  bool isStart = false;
  CallbackList<> finEvent;

  void OnCreated() override;
  void OnEnabled() override { isPlay = true; }
  void OnDisabled() override { isPlay = false; }
  void OnFrame() override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  void StartCycle();
};
