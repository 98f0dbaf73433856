/*
 * Loads the studio's recommended apps for the domestic editions and serves them to the more-games
 * views. SetPara supplies the app's own package and SetAppList the installed ones, which also
 * starts the fetch: first the top list, then the sub list. Both values are used while a reply is
 * read, so the package has to be set by then. Views open only once the top list has records, and
 * an open view holds the banner back.
 */
#include "src/publishing/Canvas_Start_Honor.h"

#include <algorithm>

#include "engine/net/Json.h"
#include "engine/net/NetSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Random.h"
#include "src/core/GameObjectTools.h"
#include "src/core/LimitExec.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/ExitWithRecommendedGame.h"
#include "src/publishing/GameOverWithRecommendedGame.h"
#include "src/publishing/HttpPostAndGet.h"
#include "src/publishing/MoreGameBtnAnim.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RecommendedGameListCtrl.h"
#include "src/publishing/ShellPeers.h"

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

bool ServesEdition() {
  MyADManager* m = MyADManager::Instance();
  // Without an ad manager the edition counts as served, whereas IsVivoStore below answers false in
  // that case.
  return !m || m->IsGuoNei();
}

bool IsVivoStore() {
  MyADManager* m = MyADManager::Instance();
  return m && m->aDType == ADType::Vivo && !m->isVivoJuHe;
}

// Distinct random picks, in the order picked.
std::vector<nlohmann::json> Pick(const std::vector<nlohmann::json>& from, int count) {
  // Holds the indexes not drawn yet; erasing each drawn one keeps the picks distinct and leaves
  // the source untouched. Asking for 5 out of 3 records returns all 3 in random order.
  std::vector<size_t> left(from.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = i;
  std::vector<nlohmann::json> out;
  while (count-- > 0 && !left.empty()) {
    const int at = Random::Range(0, static_cast<int>(left.size()));
    out.push_back(from[left[static_cast<size_t>(at)]]);
    left.erase(left.begin() + at);
  }
  return out;
}

}  // namespace

Canvas_Start_Honor* Canvas_Start_Honor::Instance() {
  // Asked on each call, ahead of the cached reference, so a canvas present in the scene stays
  // hidden from callers in other editions.
  if (!ServesEdition()) return nullptr;
  if (!instance_) instance_.Reset(FindComponent<Canvas_Start_Honor>());
  return instance_.Get();
}

void Canvas_Start_Honor::OnCreated() {
  if (!instance_) instance_.Reset(this);
}

void Canvas_Start_Honor::OnFirstFrame() {
  // IsCanShowBanner compares with the lower-cased scene name, so an entry such as "Map" would not
  // match without this.
  for (auto& s : sceneNameList_NoBanner) s = ToLowerAscii(s);
}

void Canvas_Start_Honor::SetPara(const std::string& value) {
  Log::Info("ADS Canvas_Start_Honor SetHuaWeiPara:" + value);
  appBag = value;
  Log::Info("ADS Canvas_Start_Honor SetHuaWeiPara end");
}

void Canvas_Start_Honor::SetAppList(const std::string& appList) {
  // Stored before the fetch starts, because GetJsonDataList filters the replies against it.
  appNameList = Split(appList, ",", false);
  // When the limit refuses, the installed apps are still remembered but no list is requested.
  if (IsVivoStore() && !LimitExec::Instance()->IsUsable("TopViewInit", -1, this)) return;
  StartRoutine(FetchList(2));
}

std::string Canvas_Start_Honor::ListPath(int type) {
  std::string path = "/port/api/appList?type=" + std::to_string(type);
  MyADManager* m = MyADManager::Instance();
  // For type 5 the query ends in "type=5&source_id=3" on Oppo; editions other than Oppo and Vivo
  // send no source_id.
  if (m && m->aDType == ADType::Oppo) path += "&source_id=3";
  else if (m && m->aDType == ADType::Vivo) path += "&source_id=4";
  return path;
}

std::string Canvas_Start_Honor::PackageOf(const nlohmann::json& record) {
  const std::string link = JsonView(record)["app_link"].TextOr("");
  // Only the first "=" splits, so "x?id=a.b&c=d" gives "a.b&c=d". A record without a link gives an
  // empty package.
  const size_t eq = link.find('=');
  return eq == std::string::npos ? link : link.substr(eq + 1);
}

// The top list (type 2), then, after a usable top list, the sub list (type 5).
Routine Canvas_Start_Honor::FetchList(int type) {
  const bool top = type == 2;
  if (top) Log::Info("获取数据 0");
  auto request = HttpPostAndGet::HttpGet(NetSettings::ServerUrl(StudioServer::AppList, ListPath(type)), "", this);
  co_await request;
  const std::string text = HttpPostAndGet::ReplyText(*request);
  if (top) Log::Info("获取数据 1");
  co_await NextFrame();
  if (top) Log::Info("获取数据 2");
  std::string why;
  const std::optional<nlohmann::json> tree = ParseJson(text, &why);
  if (top) Log::Info("获取数据 3");
  // A failed request and a malformed reply both end here; an empty text tells them apart and
  // selects the request's own error for the log.
  if (!tree) {
    Log::Error("获取数据Error " + (text.empty() ? std::string("no reply: ") + request->Error() : why));
    co_return;
  }
  const JsonView reply(*tree);
  if (reply["status"].String().value_or("") != "success") {
    Log::Info(top ? "获取moreGameList数据 失败" : "获取数据失败");
    co_return;
  }
  if (top) Log::Info("获取moreGameList数据 成功");
  const JsonView apps = reply["data"]["apps"];
  // "num" has to be an integer for the reply to count, but the loops go by the real size of
  // "apps".
  if (!reply["data"]["num"].Int() || !apps.IsArray()) {
    Log::Error("获取数据Error \"data\".\"num\" or \"data\".\"apps\" missing or mistyped");
    co_return;
  }
  // All records are checked before the list is replaced, so one bad record leaves the earlier list
  // whole.
  for (size_t i = 0; i < apps.Size(); ++i)
    if (!apps[i].IsObject()) {
      Log::Error("获取数据Error app record " + std::to_string(i) + " is not an object");
      co_return;
    }
  (top ? topAppDataList : subAppDataList) = GetJsonDataList(*apps.Node());
  // Searches the raw reply, since the filtered list lacks the app's own record when its package is
  // among the installed ones.
  for (size_t i = 0; i < apps.Size(); ++i) {
    if (PackageOf(*apps[i].Node()) != appBag) continue;
    const std::string mode = apps[i]["is_recommend"].TextOr("");
    // "1" is stored as "2", the value DownloadGame tests for; other values are kept as they are.
    // The last matching record wins, so the sub list can replace what the top list set.
    ios_id = mode == "1" ? "2" : mode;
  }
  if (top) {
    // The second run has type 5 and therefore ends the chain. The more-games button is shown only
    // after that run succeeds.
    StartRoutine(FetchList(5));
  } else if (!IsVivoStore()) {
    if (MoreGameBtnAnim_guoNei* anim = MoreGameBtnAnim_guoNei::Instance()) anim->ShowItem();
  }
}

std::vector<nlohmann::json> Canvas_Start_Honor::GetJsonDataList(const nlohmann::json& apps) {
  Canvas_Start_Honor* c = Instance();
  // Gives the reference below something to bind to when there is no canvas; an empty list excludes
  // nothing.
  static const std::vector<std::string> none;
  const std::vector<std::string>& installed = c ? c->appNameList : none;
  if (installed.empty()) Log::Info("GetJsonDataList 没有获取到本地安装的appNameList");
  std::vector<nlohmann::json> out;
  if (!apps.is_array()) return out;
  for (const auto& record : apps) {
    const std::string package = PackageOf(record);
    if (Contains(installed, package)) {
      Log::Info("GetJsonDataList 排除已经安装的app：" + package);
      continue;
    }
    out.push_back(record);
  }
  return out;
}

std::optional<nlohmann::json> Canvas_Start_Honor::GetRandomAppData() const {
  // An odd draw takes the sub list and an even one the top list. If the chosen list is empty the
  // result is none, even when the other has records.
  const auto& list = Random::Range(0, 100) % 2 ? subAppDataList : topAppDataList;
  if (list.empty()) return std::nullopt;
  return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

std::vector<nlohmann::json> Canvas_Start_Honor::GetRandomAppData(int dataCount) const {
  // Only a count of 3 is served, as one top app followed by two sub apps. Short lists give fewer:
  // with a single sub app the result has two records.
  if (dataCount != 3) return {};
  std::vector<nlohmann::json> out = Pick(topAppDataList, 1);
  for (auto& j : Pick(subAppDataList, 2)) out.push_back(std::move(j));
  return out;
}

std::vector<nlohmann::json> Canvas_Start_Honor::GetRandomJsonData(const std::vector<nlohmann::json>& apps,
                                                                  int dataCount) {
  return Pick(apps, dataCount);
}

void Canvas_Start_Honor::ShowMoreGameView1() { ShowMoreGameView(moreGameViewSlot.Get()); }
void Canvas_Start_Honor::ShowMoreGameView2() { ShowMoreGameView(moreGameViewSlot2.Get()); }

void Canvas_Start_Honor::ShowMoreGameView(Transform* slot) {
  // A list opened now would stand over the scene that comes.
  if (ShellPeers::SceneChangeUnderWay()) {
    Log::Info("Canvas_Start_Honor: a scene change is under way; the more-games list stays closed");
    return;
  }
  if (topAppDataList.empty()) {
    Log::Info("Canvas_Start_Honor: no apps from the studio yet; the more-games list stays closed");
    return;
  }
  if (!slot || !moreGameViewPrefab) {
    Log::Warning("Canvas_Start_Honor: no more-games slot or template");
    return;
  }
  // Clears the earlier view so that lists do not pile up in the slot. Going from the last child
  // down keeps the remaining indexes valid if a child leaves at once.
  for (int i = slot->ChildCount() - 1; i >= 0; --i) GameObjectTools::Destroy(slot->GetChild(i)->GetObject());
  if (SceneObject* view = GameObjectTools::CreateEntity(moreGameViewPrefab.Get(), slot)) {
    if (!view->ActiveSelf()) view->SetActive(true);
    if (auto* list = view->GetComponent<RecommendedGameListCtrl>()) list->Show();
  }
  MyADManager::StaticHideBanner();
}

bool Canvas_Start_Honor::IsCanShowBanner() {
  // A child in either slot means a more-games list is open, so whatever closes a list has to
  // remove it from its slot before the banner can return.
  for (Transform* slot : {moreGameViewSlot.Get(), moreGameViewSlot2.Get()})
    if (slot && slot->ChildCount() > 0) return false;
  for (bool up : {GameOverWithRecommendedGame::Instance() && GameOverWithRecommendedGame::Instance()->isShowing(),
                  ExitWithRecommendedGame::Instance() && ExitWithRecommendedGame::Instance()->isShowing()})
    if (up) return false;
  return !Contains(sceneNameList_NoBanner, ToLowerAscii(Scenes::ActiveSceneName()));
}

void Canvas_Start_Honor::ShowBanner() {
  // The callback captures nothing, so it does not depend on this canvas still existing after the
  // 0.2 s.
  MySuperInvoke::Run(0.2f, [] { MyADManager::StaticShowBanner(); });
}

void Canvas_Start_Honor::ClickNewGameIcon(const std::string& url) { MyADManager::ShowNewGame(url); }

void Canvas_Start_Honor::DownloadGame(const std::string& url) {
  Canvas_Start_Honor* c = Instance();
  // Without a canvas, or with any other ios_id, the link takes the same way as a click on the
  // icon.
  if (c && c->ios_id == "2") MyADManager::DownloadNewGame(url);
  else ClickNewGameIcon(url);
}

std::string Canvas_Start_Honor::StaticGetAppBag() {
  Canvas_Start_Honor* c = Instance();
  return c ? c->appBag : "";
}

// Empties the whole key-value store, including what other parts of the app have saved there.
void Canvas_Start_Honor::ClearSave() { KeyValueStore::DeleteAll(); }

void Canvas_Start_Honor::Register() {
  using C = Canvas_Start_Honor;
  TypeRegistry::Get()
      .ComponentType<C>("Canvas_Start_Honor")
      .Field("sceneNameList_NoBanner", &C::sceneNameList_NoBanner)
      .Field("moreGameViewPrefab", &C::moreGameViewPrefab)
      .Field("moreGameViewSlot", &C::moreGameViewSlot)
      .Field("moreGameViewSlot2", &C::moreGameViewSlot2)
      .Method("SetPara", &C::SetPara)
      .Method("SetAppList", &C::SetAppList)
      .Method("ShowMoreGameView1", &C::ShowMoreGameView1)
      .Method("ShowMoreGameView2", &C::ShowMoreGameView2)
      .Method("ShowBanner", &C::ShowBanner)
      .Method("ClearSave", &C::ClearSave);
}
