/*
 * Runs an exit dialog whose tiles come from the overseas canvas's app list. OnFirstFrame records
 * the button row and its x positions; OpenMoreGames later takes one button out, and LayOutRow
 * respaces those still active over the recorded places. Show restores that button before it lays
 * out the row. The banner is hidden while the dialog is open, and Hide asks the canvas to show it
 * again.
 */
#include "src/publishing/ExitWithRecommendedGame_HonorOverseas.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/MyADManager.h"

void ExitWithRecommendedGame_HonorOverseas::OnFirstFrame() {
  if (backBtn)
    backBtn->onClick.AddListener(
        [this] {
          MySuperInvoke::Run(this, 0.3f, [this] { Hide(); });
        },
        this);
  if (exitBtn) exitBtn->onClick.AddListener([] { Device::Quit(); }, this);
  if (moreGameBtn) moreGameBtn->onClick.AddListener([this] { OpenMoreGames(); }, this);
  if (moreGameBtn2) moreGameBtn2->onClick.AddListener([this] { OpenMoreGames(); }, this);
  for (Button* b : {exitBtn.Get(), moreGameBtn.Get(), moreGameBtn2.Get()})
    if (b) row_.emplace_back(b->GetTransform());
  auto x = [](const Ref<Transform>& t) {
    UIRect* r = t->GetObject()->GetRect();
    return r ? r->AnchoredPosition().x : t->LocalPosition().x;
  };
  // Sorted by x so that the first and last entries are the ends of the row, which LayOutRow relies
  // on, and so that the shown buttons keep their order from left to right.
  std::sort(row_.begin(), row_.end(), [&](const Ref<Transform>& a, const Ref<Transform>& b) { return x(a) < x(b); });
  // The positions are kept apart from the buttons because LayOutRow moves the buttons; reading
  // them again later would make the row shrink.
  for (const auto& t : row_) rowX_.push_back(x(t));
}

void ExitWithRecommendedGame_HonorOverseas::OpenMoreGames() {
  Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance();
  // Nothing opened (no apps yet, offline): the row stays whole.
  if (!c || !c->TryShowMoreGameView2()) return;
  if (moreGameBtn2) {
    moreGameBtn2->GetObject()->SetActive(false);
    // Remembered so that Show brings back only a button that was hidden here.
    more2Gone_ = true;
  }
  if (moreGameBtn) moreGameBtn->GetObject()->SetActive(true);
  if (exitBtn) exitBtn->GetObject()->SetActive(true);
  // Comes after the switches above because the layout counts the buttons that are active.
  LayOutRow();
}

void ExitWithRecommendedGame_HonorOverseas::LayOutRow() {
  std::vector<Transform*> shown;
  for (const auto& t : row_)
    if (t && t->GetObject()->ActiveSelf()) shown.push_back(t.Get());
  // Before OnFirstFrame has filled the row there is nothing to place, so an early Show leaves the
  // buttons where the scene put them.
  if (shown.empty() || rowX_.empty()) return;
  const float centre = (rowX_.front() + rowX_.back()) / 2;
  const float step = rowX_.size() > 1 ? (rowX_.back() - rowX_.front()) / static_cast<float>(rowX_.size() - 1) : 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    // The shown buttons are centred on the row at its average spacing. With places -200, 0 and 200
    // the centre is 0 and the step 200: three buttons take those places, two go to -100 and 100,
    // and one goes to 0.
    const float x = centre + (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * step;
    // Writes the same kind of position that OnFirstFrame read, anchored for a UI rect and local
    // otherwise; mixing the two would shift the button.
    if (UIRect* r = shown[i]->GetObject()->GetRect()) {
      r->SetAnchoredPosition({x, r->AnchoredPosition().y});
    } else {
      Vec3 p = shown[i]->LocalPosition();
      p.x = x;
      shown[i]->SetLocalPosition(p);
    }
  }
}

void ExitWithRecommendedGame_HonorOverseas::Show() {
  // Each opening offers the whole row again.
  if (more2Gone_ && moreGameBtn2) {
    moreGameBtn2->GetObject()->SetActive(true);
    more2Gone_ = false;
  }
  LayOutRow();
  if (BGView) BGView->Show();
  if (scaleView) scaleView->Show();
  TopViewInit();
  ShowEmptyNote();
  MyADManager::StaticHideBanner();
}

void ExitWithRecommendedGame_HonorOverseas::TopViewInit() {
  Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance();
  const nlohmann::json* apps = c ? c->GetAppDataList() : nullptr;
  // Without a list the tiles keep what they held before.
  if (!apps || !apps->is_array()) return;
  const std::vector<nlohmann::json> list(apps->begin(), apps->end());
  RecommendedGames::FillTiles(displayItems, RecommendedGames::Draw(list, 3), true);
}

void ExitWithRecommendedGame_HonorOverseas::Hide() {
  if (scaleView) scaleView->Hide();
  if (BGView) BGView->Hide();
  if (Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance()) c->ShowBanner();
}

void ExitWithRecommendedGame_HonorOverseas::Register() {
  using C = ExitWithRecommendedGame_HonorOverseas;
  TypeRegistry::Get()
      .ComponentType<C>("ExitWithRecommendedGame_HonorOverseas")
      .Field("BGView", &C::BGView)
      .Field("scaleView", &C::scaleView)
      .Field("backBtn", &C::backBtn)
      .Field("exitBtn", &C::exitBtn)
      .Field("moreGameBtn", &C::moreGameBtn)
      .Field("moreGameBtn2", &C::moreGameBtn2)
      .Field("displayItems", &C::displayItems)
      .Field("emptyNote", &C::emptyNote)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("TopViewInit", &C::TopViewInit);
}
