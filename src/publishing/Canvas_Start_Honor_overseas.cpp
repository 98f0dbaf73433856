/*
 * Holds the country tag and the app's store parameters, asks the ad API server for an app list
 * with them, and offers what is left after filtering to the more-games button and list. SetPara,
 * SetAppList and UpdateValue all end in GetAppList, which posts the request and hands the reply
 * text to ShowItem; ShowItem fills appInfos, which the getters and ShowMoreGameView read. No list
 * is requested until both the country and appBag are set. The static reports and getters go
 * through Instance(), so without a canvas the reports send nothing and the getters give fixed
 * defaults.
 */
#include "src/publishing/Canvas_Start_Honor_overseas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <unordered_map>

#include "engine/net/Json.h"
#include "engine/net/NetSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Random.h"
#include "src/core/GameObjectTools.h"
#include "src/core/LimitExec.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/DHInterAD.h"
#include "src/publishing/HttpPostAndGet.h"
#include "src/publishing/MoreGameBtnAnim.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RecommendedGameListCtrl_HonorOverseas.h"
#include "src/publishing/ShellPeers.h"

namespace {

// Store key of the pseudo device id. Renaming it would make GetMacIp create a new id on devices
// that already have one.
constexpr const char* kMacIp = "DHAD_MacIp";

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

const std::unordered_map<std::string, std::string>& CountryTable() {
  // Built by the lambda on the first call only; later calls return the same map, so references and
  // iterators into it stay valid.
  static const std::unordered_map<std::string, std::string> table = [] {
    std::unordered_map<std::string, std::string> t;
    auto lang = [&](const char* language, std::initializer_list<const char*> codes) {
      // The tag is language, hyphen, code: "zh" with "TW" stores "zh-TW" under "TW". A code listed
      // twice keeps the tag written last.
      for (const char* c : codes) t[c] = std::string(language) + "-" + c;
    };
    lang("zh", {"CN", "TW", "HK", "MO"});
    lang("ar", {"DZ", "BH", "EG", "IQ", "JO", "KW", "LB", "LY", "MA", "OM", "QA", "SA", "TN", "AE", "YE"});
    lang("en", {"AU", "BZ", "CB", "IE", "JM", "NZ", "PH", "TT", "GB", "US", "ZW"});
    lang("es", {"AR", "BO", "CL", "CO", "CR", "DO", "EC", "SV", "GT", "HN", "MX", "NI", "PA", "PY", "PE", "PR", "ES",
                "UY", "VE"});
    lang("de", {"AT", "DE", "LI"});
    lang("fr", {"FR", "MC"});
    lang("ms", {"BN", "MY"});
    lang("pt", {"BR", "PT"});
    lang("fa", {"IR"});
    const std::pair<const char*, const char*> singles[] = {
        {"sq", "AL"}, {"hy", "AM"}, {"be", "BY"}, {"bg", "BG"}, {"bn", "BD"}, {"hr", "HR"}, {"cs", "CZ"},
        {"da", "DK"}, {"div", "MV"}, {"nl", "NL"}, {"et", "EE"}, {"fo", "FO"}, {"ka", "GE"}, {"el", "GR"},
        {"he", "IL"}, {"hu", "HU"}, {"is", "IS"}, {"id", "ID"}, {"it", "IT"}, {"ja", "JP"}, {"ko", "KR"},
        {"lv", "LV"}, {"lt", "LT"}, {"mk", "MK"}, {"mn", "MN"}, {"pl", "PL"}, {"ro", "RO"}, {"sk", "SK"},
        {"sl", "SI"}, {"sw", "KE"}, {"sv", "SE"}, {"th", "TH"}, {"tr", "TR"}, {"uk", "UA"}, {"ur", "PK"},
        {"uz", "UZ"}, {"vi", "VN"}};
    for (auto& [language, code] : singles) t[code] = std::string(language) + "-" + code;
    t["AF"] = "fa_AF";
    // These codes get no language part: the tag of "CA" is plain "CA".
    for (const char* c : {"SG", "IN", "ZA", "SY", "BE", "CA", "FI", "LU", "CH", "KZ", "NO", "RU"}) t[c] = c;
    return t;
  }();
  return table;
}

// With no ad manager the answer is yes, so a scene without one can still find its canvas.
bool ServesEdition() {
  MyADManager* m = MyADManager::Instance();
  return !m || m->aDType == ADType::HonorHaiWai || m->aDType == ADType::Google;
}

// Milliseconds from 1900-01-01 00:00 to now, both in local time, with three decimals, point removed.
std::string MakeMacIp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  // timegm reads the local clock fields as if they were UTC, which keeps the local offset in the
  // count. The constant is the number of seconds from 1900 to 1970.
  const long long localSecs = static_cast<long long>(timegm(&local)) + 2208988800LL;
  const long long micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
  char buf[64];
  // The zero padding keeps the last six digits fixed: 5007 microseconds past the second are
  // written as "005" and "007". Without it, different moments could give the same string.
  std::snprintf(buf, sizeof buf, "%lld%03lld%03lld", localSecs, micros / 1000, micros % 1000);
  return buf;
}

}  // namespace

Canvas_Start_Honor_overseas* Canvas_Start_Honor_overseas::Instance() {
  // Checked on each call, before the held reference, so a canvas found earlier is not handed out
  // once the edition is one it does not serve.
  if (!ServesEdition()) return nullptr;
  if (!instance_) instance_.Reset(FindComponent<Canvas_Start_Honor_overseas>());
  return instance_.Get();
}

void Canvas_Start_Honor_overseas::OnCreated() {
  // The first canvas created keeps the place; a second one does not replace it while the reference
  // is held.
  if (!instance_) instance_.Reset(this);
}

void Canvas_Start_Honor_overseas::OnEnabled() { EventBus::AddListener<MyLanguageEvent>(this); }
void Canvas_Start_Honor_overseas::OnDisabled() { EventBus::RemoveListener<MyLanguageEvent>(this); }

// IsCanShowBanner lowers the active scene's name and then compares exactly, so the configured
// names must be lower case too. A name added after the first frame has to be lower case already.
void Canvas_Start_Honor_overseas::OnFirstFrame() {
  for (auto& s : sceneNameList_NoBanner) s = ToLowerAscii(s);
  for (auto& s : sceneNameList_ShowDHAD) s = ToLowerAscii(s);
}

void Canvas_Start_Honor_overseas::OnEvent(const MyLanguageEvent& e) {
  Log::Info(" Receive message: " + e.EventName);
  if (e.EventName == "UpdateValue") UpdateValue();
}

// The lookup is exact and case-sensitive: "CN" gives "zh-CN", while "cn" gives "other".
std::string Canvas_Start_Honor_overseas::CountryTag(const std::string& code) {
  auto it = CountryTable().find(code);
  return it == CountryTable().end() ? "other" : it->second;
}

void Canvas_Start_Honor_overseas::SetCountry(const std::string& value, bool withRefresh) {
  Log::Info("SetCountry Start:" + value);
  _country = CountryTag(value);
  Log::Info("SetCountry 1");
  // The country decides the language until a parent chooses one in the language panel.
  MyAppLanguage* language = MyAppLanguage::Instance();
  // Only the tag "zh-CN" selects Chinese. "TW" becomes "zh-TW" and so selects English, as does a
  // code that is not in the table.
  if (language->IsChosen()) Log::Info("SetCountry: the language a parent chose stays");
  else language->Set(_country == "zh-CN" ? MyAppLanguageType::Chinese : MyAppLanguageType::English);
  Log::Info("SetCountry 2");
  if (withRefresh) MyLanguageEvent::UpdateValue();
  Log::Info("SetCountry Start:" + value + ",_country:" + _country);
  Log::Info("SetCountry End");
}

// From here the tag follows the language, not the country: a stored "fr-FR" becomes "zh-CN" or
// "en-US" before the list is requested again.
void Canvas_Start_Honor_overseas::UpdateValue() {
  _country = MyAppLanguage::Instance()->IsChinese() ? "zh-CN" : "en-US";
  GetAppList();
}

// Expects "code|package", with anything after a second bar dropped: "A1|com.x.y|z" gives appCode
// "A1" and appBag "com.x.y". An empty value changes nothing.
void Canvas_Start_Honor_overseas::SetPara(const std::string& value) {
  if (value.empty()) return;
  Log::Info("ADS Canvas_Start_Honor_overseas SetHuaWeiPara:" + value);
  const size_t bar = value.find('|');
  if (bar == std::string::npos) {
    // No package part: the whole value is the store code.
    Log::Info("ADS Canvas_Start_Honor_overseas SetHuaWeiPara: no package part");
    appCode = value;
    // With appBag empty, GetAppList returns at its first check, so a value without a package part
    // still sends the checkCode report but requests no list.
    appBag.clear();
  } else {
    appCode = value.substr(0, bar);
    const size_t next = value.find('|', bar + 1);
    appBag = value.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
  }
  GetAppList();
  Log::Info("ADS Canvas_Start_Honor_overseas SetHuaWeiPara end");
  Report("/v1/api/checkCode", {{"app_code", appCode}, {"app_bag", appBag}});
}

// The names are compared exactly with each record's "app_bag" in ShowItem. They take effect when
// the next reply is read; the list already shown is not filtered again here.
void Canvas_Start_Honor_overseas::SetAppList(const std::string& appList) {
  appNameList = Split(appList, ",", false);
  GetAppList();
}

void Canvas_Start_Honor_overseas::GetAppList() {
  Log::Info("GetAppList:" + _country + "|" + appBag);
  if (_country.empty() || appBag.empty()) return;
  // This test stands before the stop and cancel below, so a call that is turned down leaves a
  // running request alone.
  if (!LimitExec::Instance()->IsUsable("IEGetAppList", 1, this)) return;
  // Both the waiting routine and its request are ended first; otherwise a late reply for an older
  // country or package could replace the newer list.
  StopRoutine("AppList");
  if (appListRequest_) appListRequest_->Cancel();
  // The advert depends on the same country and store code, so it is requested again with the list.
  // The Google edition has no DHInterAD and skips this.
  if (DHInterAD* ad = DHInterAD::Instance()) ad->GetData();

  MyADManager* m = MyADManager::Instance();
  // "3" stands for each edition but Google, and for a missing ad manager. In the Google edition
  // the company type chooses among the other three ids.
  std::string id = "3";
  if (m && m->aDType == ADType::Google)
    id = m->companyType == CompanyType::Tavelock ? "2" : m->companyType == CompanyType::Brisonel ? "11" : "10";
  const std::string url = NetSettings::ServerUrl(StudioServer::AdApi, "/v1/api/appList");
  Log::Info("获取数据 Start");
  Log::Info("获取数据 url:" + url);
  Log::Info("获取数据 country:" + _country);
  Log::Info("获取数据 id:" + id);
  Log::Info("获取数据 limit:1000");
  appListRequest_ = Http::PostForm(url, {{"country", _country}, {"id", id}, {"limit", "1000"}}, this);
  auto request = appListRequest_;
  // The canvas and the request are passed as parameters, not captured: a coroutine copies its
  // parameters into its own frame, while captures live in the lambda object, which is gone once
  // this statement ends. The shared pointer also keeps the request alive if appListRequest_ is
  // replaced.
  StartRoutine(
      [](Canvas_Start_Honor_overseas* self, std::shared_ptr<HttpRequest> r) -> Routine {
        co_await r;
        Log::Info("获取数据 error:" + r->Error());
        Log::Info("获取数据 responseCode:" + std::to_string(r->StatusCode()));
        const std::string text = HttpPostAndGet::ReplyText(*r);
        Log::Info("获取数据 text:" + text);
        self->ShowItem(text);
      }(this, request),
      "AppList");
}

// Replaces the lists only when the reply has status "200" and each record is readable. On a
// failure the earlier appInfos stay, but ios_id is already empty, so DownloadGame then takes the
// ClickNewGameIcon way.
void Canvas_Start_Honor_overseas::ShowItem(const std::string& jsonValue) {
  Log::Info("获取数据 jsonValue:" + jsonValue);
  ios_id.clear();
  std::string why;
  const std::optional<nlohmann::json> tree = ParseJson(jsonValue, &why);
  if (!tree || JsonView(*tree)["status"].TextOr("") != "200") {
    Log::Info("获取数据失败");
    return;
  }
  const JsonView apps = JsonView(*tree)["data"]["apps"];
  if (!apps.IsArray()) {
    Log::Info("获取数据失败 catch:\"data\".\"apps\" is not an array");
    return;
  }
  // The shown apps change only once the whole reply has been read.
  nlohmann::json shown = nlohmann::json::array();
  std::string ownMode;
  for (size_t i = 0; i < apps.Size(); ++i) {
    const JsonView record = apps[i];
    const std::optional<std::string> bag = record["app_bag"].Text();
    // One bad record drops the whole reply. Nothing but ios_id has been changed at this point, so
    // the return leaves no half-filled list.
    if (!record.IsObject() || !bag) {
      Log::Info("获取数据失败 catch:app record " + std::to_string(i) + " has no \"app_bag\"");
      return;
    }
    // For example, with packages a, b and c in the reply, b in appNameList and c as appBag, only a
    // is shown, and c's "tag_name" becomes ios_id.
    if (!Contains(appNameList, *bag) && *bag != appBag) shown.push_back(*record.Node());
    if (*bag == appBag) ownMode = record["tag_name"].TextOr("");
  }
  // Counts the whole reply, not the shown apps: in a reply of three with two filtered out this is
  // 3 while appInfos holds 1.
  appInfoNum = static_cast<int>(apps.Size());
  appInfosAll = *apps.Node();
  appInfos = std::move(shown);
  ios_id = ownMode;
  Log::Info("ADS GetAppList ShowItem");
  MoreGameBtnAnim::Instance()->ShowItem(appInfos);
}

std::optional<nlohmann::json> Canvas_Start_Honor_overseas::GetRandomAppData() const {
  // appInfoNum alone is not enough: it can be above zero while filtering has left appInfos empty.
  // The caller gets a copy of the record, which later replies do not change.
  if (appInfoNum <= 0 || appInfos.empty()) return std::nullopt;
  return appInfos[static_cast<size_t>(Random::Range(0, static_cast<int>(appInfos.size())))];
}

// Points at the member itself, so the next accepted reply changes what the caller sees. The array
// can be empty when filtering removed each app; null means the last accepted reply had no apps or
// none has come.
const nlohmann::json* Canvas_Start_Honor_overseas::GetAppDataList() const {
  return appInfoNum > 0 ? &appInfos : nullptr;
}

void Canvas_Start_Honor_overseas::ShowMoreGameView1() { ShowMoreGameView(moreGameViewSlot.Get()); }
void Canvas_Start_Honor_overseas::ShowMoreGameView2() { ShowMoreGameView(moreGameViewSlot2.Get()); }
bool Canvas_Start_Honor_overseas::TryShowMoreGameView2() { return ShowMoreGameView(moreGameViewSlot2.Get()); }

// Returns true only when a list was created and shown. The checks come before the slot is cleared,
// so a refused call leaves a list that is already open untouched.
bool Canvas_Start_Honor_overseas::ShowMoreGameView(Transform* slot) {
  // A list opened now would stand over the scene that comes.
  if (ShellPeers::SceneChangeUnderWay()) {
    Log::Info("Canvas_Start_Honor_overseas: a scene change is under way; the more-games list stays closed");
    return false;
  }
  MyADManager* m = MyADManager::Instance();
  // The ad manager handles the tap itself in this case; false tells the caller that no list opened
  // here.
  if (m && m->IsPingBiMoreGame) {
    m->MoreGame();
    return false;
  }
  if (appInfos.empty()) {
    Log::Info("Canvas_Start_Honor_overseas: no apps from the studio yet; the more-games list stays closed");
    return false;
  }
  if (!slot || !moreGameViewPrefab) {
    Log::Warning("Canvas_Start_Honor_overseas: no more-games slot or template");
    return false;
  }
  // Clears the slot so that lists do not pile up. Counting down keeps the remaining indexes valid
  // even if a child leaves the slot at once.
  for (int i = slot->ChildCount() - 1; i >= 0; --i) GameObjectTools::Destroy(slot->GetChild(i)->GetObject());
  SceneObject* view = GameObjectTools::CreateEntity(moreGameViewPrefab.Get(), slot);
  if (!view) return false;
  // A template kept inactive can give an inactive copy, so the view is switched on before its list
  // is shown.
  if (!view->ActiveSelf()) view->SetActive(true);
  auto* list = view->GetComponent<RecommendedGameListCtrl_HonorOverseas>();
  if (!list) return false;
  list->Show();
  return true;
}

RecommendedGameListCtrl_HonorOverseas* Canvas_Start_Honor_overseas::OpenList() const {
  for (Transform* slot : {moreGameViewSlot2.Get(), moreGameViewSlot.Get()}) {
    if (!slot) continue;
    // Goes from the last child back and passes over closing lists, which can still be children of
    // the slot while they close.
    for (int i = slot->ChildCount() - 1; i >= 0; --i)
      if (auto* list = slot->GetChild(i)->GetObject()->GetComponent<RecommendedGameListCtrl_HonorOverseas>();
          list && !list->IsClosing())
        return list;
  }
  return nullptr;
}

bool Canvas_Start_Honor_overseas::IsCanShowBanner() {
  // Any child in a slot blocks the banner, even a list that is closing, which OpenList would no
  // longer report.
  for (Transform* slot : {moreGameViewSlot.Get(), moreGameViewSlot2.Get()})
    if (slot && slot->ChildCount() > 0) return false;
  if (ShellPeers::IsOverseasExitShowing()) return false;
  return !Contains(sceneNameList_NoBanner, ToLowerAscii(Scenes::ActiveSceneName()));
}

void Canvas_Start_Honor_overseas::ShowBanner() {
  // The delayed call captures nothing from this canvas, so it does not depend on the canvas still
  // existing 0.2 seconds later.
  MySuperInvoke::Run(0.2f, [] { MyADManager::StaticShowBanner(); });
}

void Canvas_Start_Honor_overseas::ClickNewGameIcon(const std::string& url) {
  StaticMoreClick();
  MyADManager::ShowNewGame(url);
}

// Downloads directly only when the app's own record carried "2" as its "tag_name". A missing
// canvas or an empty ios_id falls back to ClickNewGameIcon.
void Canvas_Start_Honor_overseas::DownloadGame(const std::string& url) {
  Canvas_Start_Honor_overseas* c = Instance();
  if (!c || c->ios_id != "2") {
    ClickNewGameIcon(url);
    // ClickNewGameIcon has already sent the more-click report; going on would send it twice.
    return;
  }
  StaticMoreClick();
  MyADManager::DownloadNewGame(url);
}

// Empties the whole store, not just this class's entry: the customer-service switch goes too, and
// the next GetMacIp makes a new device id.
void Canvas_Start_Honor_overseas::ClearSave() { KeyValueStore::DeleteAll(); }

std::string Canvas_Start_Honor_overseas::StaticGetAppBag() {
  Canvas_Start_Honor_overseas* c = Instance();
  return c ? c->appBag : "";
}
// Without a canvas the country is "zh-CN", the same as the member's initial value; the other
// static getters answer with an empty string.
std::string Canvas_Start_Honor_overseas::StaticGetCountry() {
  Canvas_Start_Honor_overseas* c = Instance();
  return c ? c->_country : "zh-CN";
}
std::string Canvas_Start_Honor_overseas::StaticGetAppCode() {
  Canvas_Start_Honor_overseas* c = Instance();
  return c ? c->appCode : "";
}
std::string Canvas_Start_Honor_overseas::StaticGetAdvertId() {
  Canvas_Start_Honor_overseas* c = Instance();
  return c ? c->advertId : "";
}
std::string Canvas_Start_Honor_overseas::StaticGetMacIp() {
  Canvas_Start_Honor_overseas* c = Instance();
  return c ? c->GetMacIp() : "";
}

// Made from the clock on first use, not read from the hardware, then stored, so later calls and
// later runs give the same id until the store is cleared.
std::string Canvas_Start_Honor_overseas::GetMacIp() {
  if (KeyValueStore::HasKey(kMacIp)) return KeyValueStore::GetString(kMacIp);
  const std::string id = MakeMacIp();
  KeyValueStore::SetString(kMacIp, id);
  return id;
}

// The reply handler is left empty, so the reports below do not act on what the server answers. The
// routine has no name, unlike "AppList", so a new list request does not stop a report.
void Canvas_Start_Honor_overseas::Report(const char* path, HttpFields fields) {
  StartRoutine(HttpPostAndGet::AdApiPost(path, std::move(fields), std::string(path) + " ", {}, this));
}

// Sent by DHInterAD once an advert reply is accepted, before its picture loads and before the new
// advertId is stored, so no advert id goes with it.
void Canvas_Start_Honor_overseas::StaticAdvert() {
  if (auto* c = Instance())
    c->Report("/v1/api/Advert", {{"country", c->_country}, {"app_code", c->appCode}, {"mac_ip", c->GetMacIp()}});
}

// Sent when the advert is put on screen; by then DHInterAD has stored the id through SetAdvertId.
void Canvas_Start_Honor_overseas::StaticAdvertSuccess() {
  if (auto* c = Instance())
    c->Report("/v1/api/AdvertSuccess", {{"country", c->_country},
                                        {"app_code", c->appCode},
                                        {"mac_ip", c->GetMacIp()},
                                        {"advert_id", c->advertId}});
}

void Canvas_Start_Honor_overseas::StaticADClick() {
  if (auto* c = Instance())
    c->Report("/v1/api/Click", {{"country", c->_country}, {"app_code", c->appCode}, {"advert_id", c->advertId}});
}

// Both ways of opening a game send this, so a tap on the advert counts here and in StaticADClick.
void Canvas_Start_Honor_overseas::StaticMoreClick() {
  if (auto* c = Instance()) c->Report("/v1/api/MoreClick", {{"country", c->_country}, {"app_code", c->appCode}});
}

void Canvas_Start_Honor_overseas::StaticCommentClick() {
  if (auto* c = Instance()) c->Report("/v1/api/CommentClick", {{"country", c->_country}, {"app_code", c->appCode}});
}

void Canvas_Start_Honor_overseas::StaticProtocol() {
  if (auto* c = Instance()) c->Report("/v1/api/Protocol", {{"country", c->_country}});
}

void Canvas_Start_Honor_overseas::Register() {
  using C = Canvas_Start_Honor_overseas;
  // Lookups by name use these strings, so a renamed C++ member should keep its old string.
  TypeRegistry::Get()
      .ComponentType<C>("Canvas_Start_Honor_overseas")
      .Field("sceneNameList_NoBanner", &C::sceneNameList_NoBanner)
      .Field("sceneNameList_ShowDHAD", &C::sceneNameList_ShowDHAD)
      .Field("moreGameViewPrefab", &C::moreGameViewPrefab)
      .Field("moreGameViewSlot", &C::moreGameViewSlot)
      .Field("moreGameViewSlot2", &C::moreGameViewSlot2)
      .Method("SetPara", &C::SetPara)
      .Method("SetAppList", &C::SetAppList)
      .Method("UpdateValue", &C::UpdateValue)
      .Method("ShowItem", &C::ShowItem)
      .Method("ShowMoreGameView1", &C::ShowMoreGameView1)
      .Method("ShowMoreGameView2", &C::ShowMoreGameView2)
      .Method("ShowBanner", &C::ShowBanner)
      .Method("GetAppList", &C::GetAppList)
      .Method("ClearSave", &C::ClearSave);
}
