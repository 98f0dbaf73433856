#pragma once
#include "src/core/EngineUse.h"

// Draws the desktop stand-in plug-in's ads as labelled boxes over everything while the stand-in
// reports them showing, so a desktop run shows when the edition's rules ask for each ad. Touches
// pass through.
class StandInAdOverlay : public Component {
 public:
  // The one overlay of this run, made on first call and kept across scene changes.
  static StandInAdOverlay* Ensure();

  void OnFrame() override;

 private:
  static inline Ref<StandInAdOverlay> instance_;
  Ref<SceneObject> banner_, interstitial_, rewarded_, native_;
};
