#pragma once
#include <string>

#include "src/core/EngineUse.h"

// Story level 2, so far only what its drag images touch: the level's static instance (set when it is
// created; it reads absent once the level is gone), its sounds, the count of tools used at least once
// and the next-level button that the 13th one brings out.
class LV2 : public Component {
 public:
  static inline Ref<LV2> instance;
  std::string clickSoundName = "click_btn";
  std::string chongshui = "冲水";
  std::string zhenglianqi = "蒸脸器";
  int newComplete_index = 0;
  Ref<SceneObject> go;
  Ref<SceneObject> xiayiguan;

  static constexpr int kTools = 13;

  void OnCreated() override;
  void NewShowBtn();

  static void Register();
};
