#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/publishing/RecommendedGameDisplayItem.h"

// Shared by the lists, the dialogs and the animated buttons.
namespace RecommendedGames {
// Starts the picture of every tile from index on, all at once: each shows as it comes, and no tile
// waits for the tiles before it (a reply that stops coming would hold every later one).
void ShowAll(std::vector<Ref<RecommendedGameDisplayItem>>& list, int& index);
// count distinct random tiles each get a copy of the badge under their picture group.
void MarkNew(const std::vector<RecommendedGameDisplayItem*>& tiles, int count, SceneObject* badge);
// count distinct random records of apps, in the order drawn.
std::vector<nlohmann::json> Draw(const std::vector<nlohmann::json>& apps, int count);
// An app-list-server reply's apps without the installed ones; none (and "获取数据失败") for an
// unreachable server or a reply without "status" "success".
std::optional<std::vector<nlohmann::json>> ReadAppList(const std::string& text);
// Fills the tiles in order, one per drawn record (SetData for overseas records, else SetData2),
// and starts each picture; tiles beyond the records keep what they had.
void FillTiles(const std::vector<Ref<RecommendedGameDisplayItem>>& tiles, const std::vector<nlohmann::json>& drawn,
               bool overseas);
void SetDisplayItem(RecommendedGameDisplayItem* item, const nlohmann::json& record);
// Places the index-th grid tile in rows of columns under the grid's top edge, rows rowPitch apart.
void PlaceInGrid(Transform* tile, int index, int columns, float rowPitch);
}  // namespace RecommendedGames

// What the more-games lists hold alike: the top tiles, the grid's template and badge, and the tiles
// whose pictures have been asked for.
class RecommendedGameList : public Component {
 public:
  Ref<Button> backBtn;
  std::vector<Ref<RecommendedGameDisplayItem>> topViewItems;
  Ref<SceneObject> itemPrefab;
  Ref<UIRect> ScrollViewContent;
  Ref<SceneObject> markNew;
  bool isInit = false;

  std::vector<Ref<RecommendedGameDisplayItem>> displayItemList;
  int imageIndex = 0;  // the tiles before it have their pictures asked for

  void ShowNextImage();
};

// The more-games list of the domestic editions: top tiles and a grid, fed from the domestic start
// canvas's lists; made in a canvas slot and destroyed when closed.
class RecommendedGameListCtrl : public RecommendedGameList {
 public:
  Ref<ViewItemDisplay> BGView;
  Ref<ViewItemDisplay> scaleView;
  Ref<UIRect> subViewContent;
  bool IsH = false;

  bool isShow = false;

  static RecommendedGameListCtrl* Instance() { return instance_.Get(); }

  void Show();
  void Hide();
  void Test();
  void TopViewInit();
  void SubViewInit();

  void OnCreated() override;
  void OnFirstFrame() override;
  static void Register();

 private:
  static inline Ref<RecommendedGameListCtrl> instance_;
};
