#pragma once
#include "src/scenes/story/DressUpLevel.h"

// Story level 4, the prince's dress-up. The level's static instance is set when it is created and
// reads absent once the level is gone; the zoom of the dress-up reads its thought bubble through it.
// Its clear button does nothing.
class LV4 : public DressUpLevel {
 public:
  static inline Ref<LV4> instance;
  Ref<SceneObject> wangzilian;

  static constexpr int kNextLevel = 5;

  void OnCreated() override;
  void OnFirstFrame() override;

  static void Register();
};
