#pragma once
#include <string>

#include "src/core/EngineUse.h"
#include "src/publishing/RecommendedGameDisplayItem.h"

// Points its tile at one fixed package, downloaded on a tap.
class DanGeMoreGameBtnTest : public Component {
 public:
  std::string bagName;
  Ref<RecommendedGameDisplayItem> item;
  void OnFirstFrame() override;
  static void Register();
};
