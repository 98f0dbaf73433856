#pragma once
#include <string>

#include "src/core/EngineUse.h"
#include "src/publishing/RecommendedGameDisplayItem.h"

// A single overseas tile that wobbles every 2 s and changes its app every 5 s.
class DanGeMoreGameBtn : public Component {
 public:
  Ref<Transform> rotateSlot;
  Ref<RecommendedGameDisplayItem> item;

  void ChangeImage();
  void OnFirstFrame() override;
  void OnFrame() override;
  static void Register();
};
