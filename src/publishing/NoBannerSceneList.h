#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"

// A scene's own list of scenes without a banner; while its scene lives it alone decides whether
// the banner may show.
class NoBannerSceneList : public Component {
 public:
  std::vector<std::string> sceneNameList_NoBanner{"start", "map"};  // lower case
  CallbackList<> finEvent;

  // The list the current scene registered; none once its scene is gone.
  static NoBannerSceneList* Instance() { return instance_.Get(); }

  bool IsCanShowBanner() const;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  void OnCreated() override { instance_.Reset(this); }

  static void Register();

 private:
  static inline Ref<NoBannerSceneList> instance_;
};
