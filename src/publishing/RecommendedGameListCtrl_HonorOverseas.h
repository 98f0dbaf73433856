#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"
#include "src/publishing/RecommendedGameDisplayItem.h"

// The more-games list of the overseas editions: a panel that slides in with top tiles and a grid
// of the overseas start canvas's shown apps; destroyed when closed.
class RecommendedGameListCtrl_HonorOverseas : public Component {
 public:
  Ref<Button> backBtn;
  Ref<SceneObject> BG;
  Ref<Transform> moveItem;
  Ref<Transform> centerPos;
  Ref<Transform> outScreenPos;
  std::vector<Ref<RecommendedGameDisplayItem>> topViewItems;
  Ref<SceneObject> itemPrefab;
  Ref<Transform> subViewContent;
  Ref<UIRect> ScrollViewContent;
  Ref<SceneObject> markNew;
  bool IsIos = false;
  bool IsHeng = false;
  bool isInit = false;

  std::vector<Ref<RecommendedGameDisplayItem>> displayItemList;
  int imageIndex = 0;
  int chuShiHuaXuHao = 0;

  void Show();
  void Hide();
  void ShowItem(const nlohmann::json& apps);
  void ShowNextImage();
  void Editor() {}

  void OnFirstFrame() override;
  static void Register();

 private:
  bool hiding_ = false;
};
