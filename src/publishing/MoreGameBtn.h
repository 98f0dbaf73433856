#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"
#include "src/publishing/ADType.h"

// The more-games button: the edition's more-games list, the game centre's own page in the Oppo
// game-centre edition, or the brand's page in the store's search.
class MoreGameBtn : public Component {
 public:
  void Click();
  // The store search link of the brand.
  static std::string BrandSearchLink(CompanyType brand);
  void OnFirstFrame() override;
  static void Register();
};
