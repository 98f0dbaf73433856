/*
 * Opens and closes a dialog's two views in step with the banner, and feeds its tiles from the
 * domestic app list. The fetch runs as a named routine on the dialog, and its reply passes through
 * ReadAppList before the caller sees it.
 */
#include "src/publishing/RecommendedGameDialog.h"

#include "src/core/MySuperInvoke.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/HttpPostAndGet.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RecommendedGameListCtrl.h"

namespace RecommendedGames {

void ShowDialog(ViewItemDisplay* bg, ViewItemDisplay* scale) {
  if (bg) bg->Show();
  if (scale) scale->Show();
  MyADManager::StaticHideBanner();
}

void HideDialog(ViewItemDisplay* bg, ViewItemDisplay* scale, const std::function<void()>& closed) {
  if (scale) scale->Hide();
  if (bg) bg->Hide();
  if (closed) closed();
  MySuperInvoke::Run(0.5f, [] { MyADManager::StaticShowBanner(); });
}

void FetchAppList(Component* owner, std::function<void(std::vector<nlohmann::json>)> got) {
  // Stopping the old routine first keeps one fetch per owner, so two replies don't both fill the
  // tiles.
  owner->StopRoutine("AppList");
  owner->StartRoutine(HttpPostAndGet::AppListGet(
                          Canvas_Start_Honor::ListPath(1),
                          [got = std::move(got)](const std::string& text) {
                            auto apps = ReadAppList(text);
                            // On a bad reply got isn't called, so the tiles keep their content.
                            if (!apps) return;
                            got(std::move(*apps));
                          },
                          owner),
                      "AppList");
}

void ShowEmptyNote(SceneObject* note, const std::vector<Ref<RecommendedGameDisplayItem>>& tiles) {
  if (!note) return;
  bool filled = false;
  for (const auto& tile : tiles)
    if (tile && (!tile->link.empty() || !tile->imageUrl.empty())) filled = true;
  note->SetActive(!filled);
}

}  // namespace RecommendedGames
