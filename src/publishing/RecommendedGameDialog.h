#pragma once
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/core/EngineUse.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

// What the domestic editions' recommendation dialogs (exit, game over) do alike.
namespace RecommendedGames {
// Opens the dialog at once and hides the banner.
void ShowDialog(ViewItemDisplay* bg, ViewItemDisplay* scale);
// Closes the dialog; closed runs right after, the banner comes back 0.5 s later.
void HideDialog(ViewItemDisplay* bg, ViewItemDisplay* scale, const std::function<void()>& closed = {});
// Restarts the owner's "AppList" fetch of the domestic list; got runs with the apps of a good reply.
void FetchAppList(Component* owner, std::function<void(std::vector<nlohmann::json>)> got);
}  // namespace RecommendedGames
