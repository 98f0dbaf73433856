#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/publishing/RecommendedGameDisplayItem.h"

// The domestic editions' exit dialog: three other apps and a quit button.
class ExitWithRecommendedGame : public Component {
 public:
  Ref<ViewItemDisplay> BGView;
  Ref<ViewItemDisplay> scaleView;
  Ref<Button> backBtn;
  Ref<Button> exitBtn;
  std::vector<Ref<RecommendedGameDisplayItem>> displayItems;
  std::vector<nlohmann::json> appInfoList;

  static ExitWithRecommendedGame* Instance() { return instance_.Get(); }
  bool isShowing() const { return scaleView && scaleView->isShowing(); }

  // Shows at once; the tiles fill when the app list is in.
  void Show();
  void Hide();
  void TopViewInit();
  void SetDisplayItem(RecommendedGameDisplayItem* item, const nlohmann::json& record);

  void OnCreated() override;
  void OnFirstFrame() override;
  static void Register();
  static void ResetStatics() { instance_.Reset(); }

 private:
  static inline Ref<ExitWithRecommendedGame> instance_;
};
