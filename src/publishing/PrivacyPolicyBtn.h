#pragma once
#include <string>

#include "src/core/EngineUse.h"
#include "src/publishing/ADType.h"

// Opens the brand's privacy web page when its button is clicked.
class PrivacyPolicyBtn : public Component {
 public:
  // The brand's page; empty for "all".
  static std::string Address(CompanyType brand);
  void OnFirstFrame() override;
  static void Register();
};
