#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// The studio's own interstitial of the HonorHaiWai edition: one advert fetched from the ad API
// server with its picture; while it shows, the game runs at a thousandth of real time.
class DHInterAD : public Component {
 public:
  Ref<Transform> moveItem;
  Ref<Transform> centerPos;
  Ref<Transform> outScreenPos;
  Ref<Button> clickBtn;
  Ref<Button> closeBtn;
  Ref<Image> image;
  bool isAutoShow = true;
  CallbackList<> finEvent;

  bool isHorizontal = false;
  std::string baoMing;
  std::string ios_id;
  bool isStandby = false;

  // The scene's active panel; none outside the HonorHaiWai edition.
  static DHInterAD* Instance();

  void GetData();
  void ShowItem(const std::string& jsonValue);
  void Show();
  void Standby() {}
  bool IsShowing() const { return showing_; }

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  static void Register();

 private:
  void Click();
  void Close();
  Routine LoadPicture(std::string url);
  void RestoreTime();
  bool showing_ = false;
  // Asked to show while the consent page waits for the parent: shows once the answer is in.
  bool afterConsent_ = false;
  static inline Ref<DHInterAD> instance_;
};
