#pragma once
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/publishing/RecommendedGameDisplayItem.h"
#include "src/publishing/RecommendedGameListCtrl.h"

// What the domestic editions' recommendation dialogs (exit, game over) do alike.
namespace RecommendedGames {
// Opens the dialog at once and hides the banner.
void ShowDialog(ViewItemDisplay* bg, ViewItemDisplay* scale);
// Closes the dialog; closed runs right after, the banner comes back 0.5 s later.
void HideDialog(ViewItemDisplay* bg, ViewItemDisplay* scale, const std::function<void()>& closed = {});
// Restarts the owner's "AppList" fetch of the domestic list; got runs with the apps of a good reply.
void FetchAppList(Component* owner, std::function<void(std::vector<nlohmann::json>)> got);
// Shows note while no tile holds an app (offline, before the studio's list came), hides it after.
void ShowEmptyNote(SceneObject* note, const std::vector<Ref<RecommendedGameDisplayItem>>& tiles);
}  // namespace RecommendedGames

// A dialog of three recommended apps, reached in any scene through its class's Instance: a made
// dialog takes it unless a live one of its class holds it.
template <class Self>
class RecommendedGameDialog : public Component {
 public:
  Ref<ViewItemDisplay> BGView;
  Ref<ViewItemDisplay> scaleView;
  Ref<Button> backBtn;
  std::vector<Ref<RecommendedGameDisplayItem>> displayItems;
  // The words the card shows instead of its tiles while none holds an app; may be absent.
  Ref<SceneObject> emptyNote;

  static Self* Instance() { return instance_.Get(); }
  bool isShowing() const { return scaleView && scaleView->isShowing(); }

  void SetDisplayItem(RecommendedGameDisplayItem* item, const nlohmann::json& record) {
    RecommendedGames::SetDisplayItem(item, record);
  }

  void ShowEmptyNote() { RecommendedGames::ShowEmptyNote(emptyNote.Get(), displayItems); }

  void OnCreated() override {
    if (!instance_) instance_.Reset(static_cast<Self*>(this));
  }

 private:
  static inline Ref<Self> instance_;
};
