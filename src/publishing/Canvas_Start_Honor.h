#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/core/EngineUse.h"
#include "src/publishing/ShellPeers.h"

// The start canvas of the domestic editions (Honor, Oppo, Vivo): the app's package and the
// installed apps from the plug-in, the two app lists of the app-list server without the installed
// apps, the more-games slots and the banner rule's part.
class Canvas_Start_Honor : public Component, public StartCanvasPeer {
 public:
  std::vector<std::string> sceneNameList_NoBanner{"start", "map"};
  Ref<SceneObject> moreGameViewPrefab;
  Ref<Transform> moreGameViewSlot;
  Ref<Transform> moreGameViewSlot2;
  std::vector<nlohmann::json> topAppDataList;
  std::vector<nlohmann::json> subAppDataList;

  std::string appBag;
  std::string ios_id;
  std::vector<std::string> appNameList;

  // The canvas of this edition; none outside the domestic editions.
  static Canvas_Start_Honor* Instance();

  void SetPara(const std::string& value) override;
  void SetAppList(const std::string& appList) override;
  bool IsCanShowBanner() override;
  const std::vector<std::string>& NoBannerScenes() const override { return sceneNameList_NoBanner; }

  void ShowMoreGameView1();
  void ShowMoreGameView2();
  void ShowBanner();
  std::optional<nlohmann::json> GetRandomAppData() const;
  std::vector<nlohmann::json> GetRandomAppData(int dataCount) const;
  static std::vector<nlohmann::json> GetRandomJsonData(const std::vector<nlohmann::json>& apps, int dataCount);
  static std::vector<nlohmann::json> GetJsonDataList(const nlohmann::json& apps);
  static void ClickNewGameIcon(const std::string& url);
  static void DownloadGame(const std::string& url);
  const std::string& GetAppBag() const { return appBag; }
  static std::string StaticGetAppBag();
  void ClearSave();

  // The package of an app record: the text after the first "=" of its "app_link", or the whole link.
  static std::string PackageOf(const nlohmann::json& record);
  // The app-list path of a list type for the current edition.
  static std::string ListPath(int type);

  void OnCreated() override;
  void OnFirstFrame() override;

  static void Register();

 private:
  Routine FetchList(int type);
  void ShowMoreGameView(Transform* slot);
  static inline Ref<Canvas_Start_Honor> instance_;
};
