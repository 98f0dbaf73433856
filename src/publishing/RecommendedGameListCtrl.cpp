/*
 * Holds the helpers that read, draw and place recommended apps, and the domestic list built on
 * them. Show opens the views and, the first time, fills the top tiles and then the grid from the
 * start canvas's two lists. Both kinds of tile are collected in displayItemList, whose pictures
 * are started together once the grid is built. Hide closes the views, destroys the list and then
 * asks for the banner again.
 */
#include "src/publishing/RecommendedGameListCtrl.h"

#include <cmath>

#include "engine/net/Json.h"

#include "engine/time/Random.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/MyADManager.h"

namespace RecommendedGames {

// index belongs to the caller and ends at the list's size: with three tiles it goes from 0 to 3,
// and a second call does nothing until more tiles are appended.
void ShowAll(std::vector<Ref<RecommendedGameDisplayItem>>& list, int& index) {
  for (; index < static_cast<int>(list.size()); ++index)
    if (RecommendedGameDisplayItem* tile = list[static_cast<size_t>(index)].Get()) tile->ShowImageWithAnim({});
}

void MarkNew(const std::vector<RecommendedGameDisplayItem*>& tiles, int count, SceneObject* badge) {
  if (!badge) return;
  // Works on a copy and removes each tile as it is drawn, so no entry gets two badges; asking for
  // 4 with 3 tiles gives 3 badges. The tiles must not be null, as they are used unchecked.
  std::vector<RecommendedGameDisplayItem*> left = tiles;
  while (count-- > 0 && !left.empty()) {
    const int at = Random::Range(0, static_cast<int>(left.size()));
    RecommendedGameDisplayItem* t = left[static_cast<size_t>(at)];
    left.erase(left.begin() + at);
    Transform* under = t->imagePack ? t->imagePack.Get() : t->GetTransform();
    GameObjectTools::CreateEntity(badge, under);
  }
}

std::vector<nlohmann::json> Draw(const std::vector<nlohmann::json>& apps, int count) {
  return Canvas_Start_Honor::GetRandomJsonData(apps, count);
}

std::optional<std::vector<nlohmann::json>> ReadAppList(const std::string& text) {
  const std::optional<nlohmann::json> tree = ParseJson(text);
  if (!tree || JsonView(*tree)["status"].TextOr("") != "success") {
    Log::Info("获取数据失败");
    return std::nullopt;
  }
  const JsonView apps = JsonView(*tree)["data"]["apps"];
  if (!apps.IsArray()) {
    Log::Info("获取数据失败");
    return std::nullopt;
  }
  std::vector<nlohmann::json> records;
  // Entries that aren't objects are dropped here, and the rest are wrapped as one JSON array for
  // the filter below.
  for (size_t i = 0; i < apps.Size(); ++i)
    if (apps[i].IsObject()) records.push_back(*apps[i].Node());
  return Canvas_Start_Honor::GetJsonDataList(nlohmann::json(records));
}

void FillTiles(const std::vector<Ref<RecommendedGameDisplayItem>>& tiles, const std::vector<nlohmann::json>& drawn,
               bool overseas) {
  for (size_t i = 0; i < drawn.size() && i < tiles.size(); ++i) {
    RecommendedGameDisplayItem* tile = tiles[i].Get();
    // A missing tile uses up its record: record 2 still goes to tile 2 when tile 1 is null.
    if (!tile) continue;
    if (overseas) tile->SetData(&drawn[i]);
    else tile->SetData2(&drawn[i]);
    tile->ShowImageWithAnim({});
  }
}

void SetDisplayItem(RecommendedGameDisplayItem* item, const nlohmann::json& record) {
  if (!item || !record.is_object()) return;
  const JsonView r(record);
  item->ChangeData(r["app_name"].TextOr(""), r["app_link"].TextOr(""));
  item->imageUrl = r["app_image"].TextOr("");
  item->ShowImageWithAnim({});
}

void PlaceInGrid(Transform* tile, int index, int columns, float rowPitch) {
  UIRect* grid = tile->Parent() ? tile->Parent()->AsRect() : nullptr;
  // Without a parent rectangle there is nothing to measure against, and zero columns would divide
  // by zero below.
  if (!grid || columns <= 0) return;
  const Vec2 size = grid->Size();
  const Vec2 pivot = grid->Pivot();
  const float columnPitch = size.x / static_cast<float>(columns);
  const int col = index % columns;
  const int row = index / columns;
  // The last term moves the origin from the pivot to the centre. With 4 columns, a 400 by 600
  // grid, a centred pivot and a row pitch of 150, index 5 is column 1, row 1: x is (1 - 1.5) * 100
  // = -50 and y is 300 - 225 = 75. With pivot.x at 0, x would be 200 more.
  const float x = (static_cast<float>(col) - static_cast<float>(columns - 1) / 2) * columnPitch - (pivot.x - 0.5f) * size.x;
  const float y = (1 - pivot.y) * size.y - rowPitch * (static_cast<float>(row) + 0.5f);
  tile->SetLocalPosition({x, y, 0});
}

}  // namespace RecommendedGames

void RecommendedGameListCtrl::OnCreated() {
  // The first live list keeps the slot; a later one takes it just when the earlier is gone.
  if (!instance_) instance_.Reset(this);
}

void RecommendedGameListCtrl::OnFirstFrame() {
  if (backBtn) backBtn->onClick.AddListener([this] { Hide(); }, this);
}

void RecommendedGameListCtrl::Show() {
  Test();
  isShow = true;
}

void RecommendedGameListCtrl::Test() {
  if (BGView) BGView->Show();
  if (scaleView) scaleView->Show();
  // Fills once per object, since a second fill would add another set of grid tiles.
  if (!isInit) {
    isInit = true;
    TopViewInit();
  }
}

void RecommendedGameListCtrl::TopViewInit() {
  Canvas_Start_Honor* c = Canvas_Start_Honor::Instance();
  if (!c) {
    Log::Info("获取数据失败");
    return;
  }
  // The shorter of the two lists sets the limit, so spare tiles or spare records are left alone.
  const size_t n = std::min(c->topAppDataList.size(), topViewItems.size());
  for (size_t i = 0; i < n; ++i) {
    RecommendedGameDisplayItem* tile = topViewItems[i].Get();
    if (!tile) continue;
    tile->SetData2(&c->topAppDataList[i]);
    displayItemList.emplace_back(tile);
  }
  // Comes after the top tiles are collected, because it starts the pictures of the whole list.
  SubViewInit();
}

void RecommendedGameListCtrl::SubViewInit() {
  Canvas_Start_Honor* c = Canvas_Start_Honor::Instance();
  if (!c) {
    Log::Info("获取数据失败");
    return;
  }
  const int n = static_cast<int>(c->subAppDataList.size());
  MyADManager* m = MyADManager::Instance();
  const int columns = IsH ? 6 : 4;
  const float pitch = IsH ? 145.0f : m && m->aDType == ADType::Oppo ? 210.0f : 251.4f;
  // Both forms round up. For 13 apps, IsH gives (13 + 5) / 6 = 3 rows and a height of 435;
  // otherwise 3.25 becomes 4 rows, and a pitch of 251.4 gives 1005.6, rounded to 1006.
  const float rows = IsH ? static_cast<float>((n + 5) / 6) : std::ceil(static_cast<float>(n) * 0.25f);
  const float h = pitch * rows;
  const float extra = IsH ? 589.0f : 1200.0f;
  const int height = static_cast<int>(std::lround(h));
  if (subViewContent) {
    subViewContent->SetSizeDelta({subViewContent->SizeDelta().x, static_cast<float>(height)});
    // Moves the content down by half its height in whole units: 435 gives -217.
    subViewContent->SetAnchoredPosition({0, static_cast<float>(-(height / 2))});
  }
  if (ScrollViewContent)
    ScrollViewContent->SetSizeDelta({ScrollViewContent->SizeDelta().x, static_cast<float>(height) + extra});
  std::vector<RecommendedGameDisplayItem*> grid;
  if (itemPrefab && subViewContent) {
    for (const auto& record : c->subAppDataList) {
      SceneObject* copy = GameObjectTools::CreateEntity(itemPrefab.Get(), subViewContent.Get());
      auto* tile = copy ? copy->GetComponent<RecommendedGameDisplayItem>() : nullptr;
      if (!tile) continue;
      // The template may be kept inactive, and its copy would then stay invisible.
      if (!copy->ActiveSelf()) copy->SetActive(true);
      tile->SetData2(&record);
      if (IsH) copy->GetTransform()->SetLocalScale({0.667f, 0.667f, 0.667f});
      // Counts placed tiles, not records, so a copy without a tile component leaves no gap.
      RecommendedGames::PlaceInGrid(copy->GetTransform(), static_cast<int>(grid.size()), columns, pitch);
      displayItemList.emplace_back(tile);
      grid.push_back(tile);
    }
  } else if (n > 0) {
    Log::Warning("RecommendedGameListCtrl: no tile template or grid");
  }
  // Starts from the front, so the top tiles get their pictures too.
  imageIndex = 0;
  ShowNextImage();
  std::vector<RecommendedGameDisplayItem*> tops;
  for (auto& t : topViewItems)
    if (t) tops.push_back(t.Get());
  RecommendedGames::MarkNew(tops, 4, markNew.Get());
  RecommendedGames::MarkNew(grid, 6, markNew.Get());
}

void RecommendedGameList::ShowNextImage() { RecommendedGames::ShowAll(displayItemList, imageIndex); }

// The engine's delayed destruction, which no scene load cancels: a hidden list never stays in its
// kept slot, where it would refuse banners for the rest of the run.
void RecommendedGameListCtrl::Hide() {
  if (scaleView) scaleView->Hide();
  if (BGView) BGView->Hide();
  isShow = false;
  engine::Destroy(GetObject(), 0.5f);
  // Waits 0.1 s longer than the destruction above, so the list is gone when the banner is asked
  // for; the call isn't tied to this object, which no longer exists by then.
  MySuperInvoke::Run(0.6f, [] { MyADManager::StaticShowBanner(); });
}

void RecommendedGameListCtrl::Register() {
  using C = RecommendedGameListCtrl;
  TypeRegistry::Get()
      .ComponentType<C>("RecommendedGameListCtrl")
      .Field("BGView", &C::BGView)
      .Field("scaleView", &C::scaleView)
      .Field("backBtn", &C::backBtn)
      .Field("topViewItems", &C::topViewItems)
      .Field("itemPrefab", &C::itemPrefab)
      .Field("subViewContent", &C::subViewContent)
      .Field("ScrollViewContent", &C::ScrollViewContent)
      .Field("markNew", &C::markNew)
      .Field("IsH", &C::IsH)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("Test", &C::Test)
      .Method("TopViewInit", &C::TopViewInit)
      .Method("SubViewInit", &C::SubViewInit)
      .Method("ShowNextImage", &C::ShowNextImage);
}
