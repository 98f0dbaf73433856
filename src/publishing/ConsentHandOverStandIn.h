#pragma once
#include "src/core/EngineUse.h"

// Stands in the start scene for the consent page until that page is built: hands over to the ad
// manager when the scene starts, as the page does once consent is already settled.
class ConsentHandOverStandIn : public Component {
 public:
  void OnFirstFrame() override;
};
