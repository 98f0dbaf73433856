#pragma once
#include "src/interaction/shows/ItemDisplayAnim.h"

// The same, hinted by a dashed outline instead of the arrow.
class ItemDisplayAnimWithGuide : public ItemDisplayAnim {
 public:
  Ref<Transform> xuXian;
  void ShowGuide() override;
  void HideGuide() override;
  static void Register();
};
