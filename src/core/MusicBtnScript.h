#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

// The music on/off button: it switches the music and, through the master volume, every effect.
class MusicBtnScript : public Component {
 public:
  Ref<Button> btn;
  std::shared_ptr<Sprite> openSprite;
  std::shared_ptr<Sprite> closeSprite;

  void OnFirstFrame() override;
  // Half a second after the first frame: the click listener, then the current state shown.
  void Init();
  void ToggleBGMusic(bool flag);
  void ToggleSoundFx(bool flag);
  void DisplayUpdate();

  static void Register();

 private:
  void Click();
};
