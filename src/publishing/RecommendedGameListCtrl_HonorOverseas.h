#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "src/publishing/RecommendedGameListCtrl.h"

// The more-games list of the overseas editions: a panel that slides in with top tiles and a grid
// of the overseas start canvas's shown apps; destroyed when closed.
class RecommendedGameListCtrl_HonorOverseas : public RecommendedGameList {
 public:
  Ref<SceneObject> BG;
  Ref<Transform> moveItem;
  Ref<Transform> centerPos;
  Ref<Transform> outScreenPos;
  Ref<Transform> subViewContent;
  bool IsIos = false;
  bool IsHeng = false;

  void Show();
  void Hide();
  void ShowItem(const nlohmann::json& apps);
  void Editor() {}
  // Sliding out after Hide, until it is destroyed.
  bool IsClosing() const { return hiding_; }

  void OnFirstFrame() override;
  static void Register();

 private:
  bool hiding_ = false;
};
