#pragma once
#include <functional>

#include "src/core/EngineUse.h"

// The story game's crown progress: three stars fly in, then the crown's bar ("2/24") fills by num.
class HuangGuanJinDu : public Component {
 public:
  Ref<SceneObject> parent;  // scene data; nothing reads it
  float num = 0.5f;
  CallbackList<> finEvent;

  // The last one created, while it lives.
  static HuangGuanJinDu* instance();
  void ShowJinDuTiao(std::function<void()> action);
  void Play() {}
  void Finish();

  void OnCreated() override;

  static void Register();

 private:
  static inline Ref<HuangGuanJinDu> instance_;
};
