#pragma once
#include <string>

#include "src/interaction/shows/ItemDisplayAnimBase.h"

// Pops in from tiny to a little over size and back, with an optional spin, fade, sparkle and sound.
class ItemDisplayAnim : public ItemDisplayAnimBase {
 public:
  bool IsRotate = false;
  bool topLayerWhenAnim = false;
  std::string soundName = "huanyifu";
  bool IsScale = true;
  float scaleStart = 0.01f;
  float scaleEnd = 1.1f;
  float defAlpha = 0;
  bool IsFade = false;
  float time = 1;
  CallbackList<> showEvent;
  bool AutoParticle = true;

  void Show() override;
  void OnCreated() override;
  static void Register();
};
