/*
 * Shows the overseas app list as a panel that slides in from an off-screen point and out again.
 * Show takes the records from the overseas start canvas and fills the tiles the first time: the
 * leading records go to the fixed top tiles, the rest to grid copies. Hide slides the panel back,
 * and when the slide ends the object is destroyed and the canvas is asked for its banner.
 */
#include "src/publishing/RecommendedGameListCtrl_HonorOverseas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/MyADManager.h"

void RecommendedGameListCtrl_HonorOverseas::OnFirstFrame() {
  if (backBtn)
    backBtn->onClick.AddListener([this] { MySuperInvoke::Run(this, 0.25f, [this] { Hide(); }); }, this);
}

void RecommendedGameListCtrl_HonorOverseas::Show() {
  Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance();
  const nlohmann::json* apps = c ? c->GetAppDataList() : nullptr;
  // Nothing to list: the object goes away before the banner is touched, so the banner stays as it
  // was.
  if (!apps || apps->empty()) {
    engine::Destroy(GetObject());
    return;
  }
  MyADManager::StaticHideBanner();
  if (BG) BG->SetActive(true);
  if (moveItem) {
    MyUGUI::FadeWithRay(moveItem.Get(), 1, 0);
    // Puts the panel at the outer point first, so the slide starts there wherever the panel was
    // left.
    if (outScreenPos) moveItem->SetPosition(outScreenPos->Position());
    Tweens::Kill(moveItem.Get());
    if (centerPos) Tweens::Move(moveItem.Get(), centerPos->Position(), 0.5f).SetEase(Ease::OutBack);
  }
  if (!isInit) {
    isInit = true;
    ShowItem(*apps);
  }
}

void RecommendedGameListCtrl_HonorOverseas::ShowItem(const nlohmann::json& apps) {
  // Goes from the last child to the first, because destroying one at once shifts the indexes of
  // those after it.
  if (subViewContent)
    for (int i = subViewContent->ChildCount() - 1; i >= 0; --i) DestroyNow(subViewContent->GetChild(i)->GetObject());
  displayItemList.clear();
  // Anything but an array counts as zero records, which keeps the indexing below within bounds.
  const int n = apps.is_array() ? static_cast<int>(apps.size()) : 0;
  const int t = static_cast<int>(topViewItems.size());
  std::vector<RecommendedGameDisplayItem*> tops;
  for (int i = 0; i < std::min(t, n); ++i) {
    RecommendedGameDisplayItem* tile = topViewItems[static_cast<size_t>(i)].Get();
    if (!tile) continue;
    tile->SetData(&apps[static_cast<size_t>(i)]);
    displayItemList.emplace_back(tile);
    tops.push_back(tile);
  }
  // The grid takes over where the top tiles end. With 20 records and 6 top tiles, 14 are left and
  // the first grid tile shows record 6; with fewer records than top tiles the result is 0, not
  // negative.
  const int rest = std::max(0, n - t);
  int gridCount = rest;
  int columns = 4;
  if (IsIos) {
    if (ScrollViewContent) {
      ScrollViewContent->SetSizeDelta({ScrollViewContent->SizeDelta().x, 1024});
      ScrollViewContent->SetLocalPosition({0, 0, 0});
    }
    // The content height is fixed in this mode, so the number of tiles is capped instead; at 4
    // columns, 8 tiles make two full rows.
    gridCount = std::min(rest, IsHeng ? 7 : 8);
  } else {
    float rows = std::ceil(static_cast<float>(rest) * 0.25f);
    float base = 1005;
    if (Screen::Width() >= Screen::Height()) {
      // Rounds up to whole rows of 6: 14 tiles need (14 + 5) / 6 = 3 rows, where the 4-column
      // layout needs 4. The content heights are then 400 + 3 * 178.2 = 934.6 and 1005 + 4 * 178.2
      // = 1717.8.
      rows = static_cast<float>((rest + 5) / 6);
      base = 400;
      columns = 6;
    }
    if (ScrollViewContent) {
      ScrollViewContent->SetSizeDelta({ScrollViewContent->SizeDelta().x, base + rows * 135 * 1.32f});
      ScrollViewContent->SetLocalPosition({0, 0, 0});
    }
  }
  std::vector<RecommendedGameDisplayItem*> grid;
  if (itemPrefab && subViewContent) {
    for (int i = 0; i < gridCount; ++i) {
      SceneObject* copy = GameObjectTools::CreateEntity(itemPrefab.Get(), subViewContent.Get());
      auto* tile = copy ? copy->GetComponent<RecommendedGameDisplayItem>() : nullptr;
      if (!tile) continue;
      if (!copy->ActiveSelf()) copy->SetActive(true);
      tile->SetData(&apps[static_cast<size_t>(t + i)]);
      // The row pitch must equal the one in the height above, or the last rows would not fit the
      // scroll area.
      RecommendedGames::PlaceInGrid(copy->GetTransform(), i, columns, 135 * 1.32f);
      displayItemList.emplace_back(tile);
      grid.push_back(tile);
    }
  } else if (gridCount > 0) {
    Log::Warning("RecommendedGameListCtrl_HonorOverseas: no tile template or grid");
  }
  // Only top tiles that received a record are in tops, so no badge lands on an unused one.
  RecommendedGames::MarkNew(tops, 4, markNew.Get());
  RecommendedGames::MarkNew(grid, 2, markNew.Get());
  imageIndex = 0;
  ShowNextImage();
}

void RecommendedGameListCtrl_HonorOverseas::Hide() {
  // Two quick taps on the back button queue two calls; the second stops here, so the slide doesn't
  // restart and the closing steps run once. The flag isn't reset, as the object is destroyed at
  // the end.
  if (hiding_) return;
  hiding_ = true;
  auto done = [this] {
    if (BG) BG->SetActive(false);
    if (moveItem) MyUGUI::FadeWithRay(moveItem.Get(), 0, 0);
    engine::Destroy(GetObject());
    if (Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance()) c->ShowBanner();
  };
  // Without the panel or either point there is no slide to wait for, so the closing steps run at
  // once.
  if (!moveItem || !centerPos || !outScreenPos) {
    done();
    return;
  }
  Tweens::Kill(moveItem.Get());
  // Closing may begin while the opening slide is still under way; the panel jumps to the centre so
  // the way out is the full distance.
  moveItem->SetPosition(centerPos->Position());
  Tweens::Move(moveItem.Get(), outScreenPos->Position(), 0.5f).SetEase(Ease::OutExpo).OnComplete(this, done);
}

void RecommendedGameListCtrl_HonorOverseas::Register() {
  using C = RecommendedGameListCtrl_HonorOverseas;
  TypeRegistry::Get()
      .ComponentType<C>("RecommendedGameListCtrl_HonorOverseas")
      .Field("backBtn", &C::backBtn)
      .Field("BG", &C::BG)
      .Field("moveItem", &C::moveItem)
      .Field("centerPos", &C::centerPos)
      .Field("outScreenPos", &C::outScreenPos)
      .Field("topViewItems", &C::topViewItems)
      .Field("itemPrefab", &C::itemPrefab)
      .Field("subViewContent", &C::subViewContent)
      .Field("ScrollViewContent", &C::ScrollViewContent)
      .Field("markNew", &C::markNew)
      .Field("IsIos", &C::IsIos)
      .Field("IsHeng", &C::IsHeng)
      .Field("isInit", &C::isInit)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("ShowNextImage", &C::ShowNextImage)
      .Method("Editor", &C::Editor);
}
