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
  // The consent page shows, or the scene has not yet decided whether it will: until the parent's
  // answer has gone through, nothing else is to come up over or under it.
  bool IsWaiting() const;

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
