#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"
#include "src/publishing/CustomerServiceCtrl.h"

// The consent page of the start scene: the privacy policy on first start (editions that use it),
// the personalisation page for Honor and Vivo, then the hand-over to the ad manager.
class PrivacyPolicyView : public Component {
 public:
  Ref<Button> comitBtn;
  Ref<Button> cancelBtn;
  Ref<Button> linkBtn;
  Ref<CustomerServiceCtrl> kefu;
  bool isUsePrivacyPolicy = true;
  Ref<SceneObject> privacyPolicyGO;
  Ref<SceneObject> content;
  std::string consentKey = "Privacy consent";
  bool switchState = true;

  static PrivacyPolicyView* Instance() { return FindComponent<PrivacyPolicyView>(true); }

  void Show();
  void Hide();
  void ClearSave();
  void GeXingHua();
  void Next();

  void OnFirstFrame() override;
  static void Register();

 private:
  void Consent();
  void FlipSwitch();
  void ShowSwitch();
  SceneObject* Page() const;
  bool pageWired_ = false;
  bool handedOver_ = false;
};
