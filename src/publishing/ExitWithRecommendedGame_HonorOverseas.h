#pragma once
#include <vector>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/publishing/RecommendedGameDisplayItem.h"

// The overseas editions' exit dialog: three of the shown apps, a quit and a more-games button.
class ExitWithRecommendedGame_HonorOverseas : public Component {
 public:
  Ref<ViewItemDisplay> BGView;
  Ref<ViewItemDisplay> scaleView;
  Ref<Button> backBtn;
  Ref<Button> exitBtn;
  Ref<Button> moreGameBtn;
  Ref<Button> moreGameBtn2;
  std::vector<Ref<RecommendedGameDisplayItem>> displayItems;

  static ExitWithRecommendedGame_HonorOverseas* Instance() { return instance_.Get(); }
  bool isShowing() const { return scaleView && scaleView->isShowing(); }

  void Show();
  void Hide();
  void TopViewInit();
  void SetDisplayItem(RecommendedGameDisplayItem* item, const nlohmann::json& record);

  void OnCreated() override;
  void OnFirstFrame() override;
  static void Register();
  static void ResetStatics() { instance_.Reset(); }

 private:
  void OpenMoreGames();
  static inline Ref<ExitWithRecommendedGame_HonorOverseas> instance_;
};
