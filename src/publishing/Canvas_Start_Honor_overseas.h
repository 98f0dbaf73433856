#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/core/MyLanguageEvent.h"
#include "src/publishing/ShellPeers.h"

// The start canvas of the overseas editions (HonorHaiWai, Google): the country and the app's store
// parameters from the plug-in, the studio's app list from the ad API server without the installed
// apps and the app itself, the more-games slots, the banner rule's part, and the ad API client
// (reports and the pseudo device id).
class RecommendedGameListCtrl_HonorOverseas;

class Canvas_Start_Honor_overseas : public Component,
                                    public StartCanvasPeer,
                                    public EventListener<MyLanguageEvent> {
 public:
  std::vector<std::string> sceneNameList_NoBanner{"start", "map"};
  std::vector<std::string> sceneNameList_ShowDHAD;
  Ref<SceneObject> moreGameViewPrefab;
  Ref<Transform> moreGameViewSlot;
  Ref<Transform> moreGameViewSlot2;

  std::string _country = "zh-CN";
  std::string appCode;
  std::string appBag;
  std::string advertId;
  std::string ios_id;
  int appInfoNum = 0;
  nlohmann::json appInfosAll = nlohmann::json::array();
  nlohmann::json appInfos = nlohmann::json::array();
  std::vector<std::string> appNameList;

  // The canvas of this edition; none in the domestic, Tencent and All editions.
  static Canvas_Start_Honor_overseas* Instance();

  void SetCountry(const std::string& value, bool withRefresh) override;
  void SetPara(const std::string& value) override;
  void SetAppList(const std::string& appList) override;
  bool IsCanShowBanner() override;
  const std::vector<std::string>& NoBannerScenes() const override { return sceneNameList_NoBanner; }
  const std::vector<std::string>& ShowDHADScenes() const override { return sceneNameList_ShowDHAD; }

  void UpdateValue();
  void ShowItem(const std::string& jsonValue);
  void ShowMoreGameView1();
  void ShowMoreGameView2();
  // The more-games list open in a slot and not closing, the second slot's first; none when closed.
  RecommendedGameListCtrl_HonorOverseas* OpenList() const;
  // ShowMoreGameView2, answering whether a list opened.
  bool TryShowMoreGameView2();
  void ShowBanner();
  std::optional<nlohmann::json> GetRandomAppData() const;
  const nlohmann::json* GetAppDataList() const;
  static void ClickNewGameIcon(const std::string& url);
  static void DownloadGame(const std::string& url);
  void ClearSave();

  const std::string& GetCountry() const { return _country; }
  const std::string& GetAppCode() const { return appCode; }
  const std::string& GetAppBag() const { return appBag; }
  const std::string& GetAdvertId() const { return advertId; }
  void SetAdvertId(const std::string& value) { advertId = value; }
  static std::string StaticGetAppBag();
  static std::string StaticGetCountry();
  static std::string StaticGetAppCode();
  static std::string StaticGetAdvertId();
  static std::string StaticGetMacIp();
  std::string GetMacIp();

  // The ad API client.
  void GetAppList();
  static void StaticAdvert();
  static void StaticAdvertSuccess();
  static void StaticADClick();
  static void StaticMoreClick();
  static void StaticCommentClick();
  static void StaticProtocol();

  // The locale tag of a two-letter country code: "other" when it is not in the table.
  static std::string CountryTag(const std::string& code);

  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;
  void OnEvent(const MyLanguageEvent& e) override;

  static void Register();

 private:
  void Report(const char* path, HttpFields fields);
  bool ShowMoreGameView(Transform* slot);
  std::shared_ptr<HttpRequest> appListRequest_;
  static inline Ref<Canvas_Start_Honor_overseas> instance_;
};
