#pragma once
#include <string>

#include "src/core/EngineUse.h"

// Story level 5, so far only what its drag images touch: the level's static instance (set when it is
// created; it reads absent once the level is gone), the water sound, the tool of the latest drag and
// the next-level button.
class LV5 : public Component {
 public:
  static inline Ref<LV5> instance;
  std::string chongshui = "冲水";
  Ref<SceneObject> go;
  Ref<SceneObject> xiayiguan;

  void OnCreated() override;

  static void Register();
};
