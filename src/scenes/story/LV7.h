#pragma once
#include <array>

#include "src/scenes/story/DressUpLevel.h"

// Story level 7, the princess's dress-up. The level's static instance is set when it is created and
// reads absent once the level is gone; the zoom of the dress-up reads its thought bubble through it.
// Its clear button puts the princess back in her default outfit and takes the extra decorations off.
class LV7 : public DressUpLevel {
 public:
  static inline Ref<LV7> instance;
  Ref<SceneObject> gongzhulian;

  static constexpr int kNextLevel = 8;
  // Indices into the dress-up's entity parents of the decoration slots the clear button empties.
  static constexpr std::array<int, 4> kDecorationParents{3, 4, 6, 7};

  void OnCreated() override;
  void OnFirstFrame() override;
  void Clear();

  static void Register();
};
