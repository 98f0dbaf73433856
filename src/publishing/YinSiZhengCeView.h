#pragma once
#include <string>

#include "src/core/EngineUse.h"
#include "src/publishing/PrivacyTextPanel.h"

// The brand's privacy text of the overseas editions, fetched from the ad API server; the view is
// the show/hide item on the same object.
class YinSiZhengCeView : public Component, public PrivacyTextPanel {
 public:
  void Show();
  void GetData();
  void ShowBody(const std::string& body);

  void OnFirstFrame() override;
  static void Register();
};
