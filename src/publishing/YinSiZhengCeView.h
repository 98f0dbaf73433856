#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "src/core/EngineUse.h"

// The brand's privacy text of the overseas editions, fetched from the ad API server; the view is
// the show/hide item on the same object.
class YinSiZhengCeView : public Component {
 public:
  Ref<UIRect> content;
  Ref<Text> txt;
  Ref<Scrollbar> scrollbar;
  Ref<SceneObject> waitImage;
  // Shown in place of the text when none came (offline, a bad reply); may be absent.
  Ref<SceneObject> failNote;
  Ref<Button> showBtn;
  Ref<Button> closeBtn;
  Ref<UIRect> root;
  Ref<UIRect> scrollView;
  bool isHorizontal = false;

  void Show();
  void GetData();
  void ShowBody(const std::string& body);

  void OnFirstFrame() override;
  static void Register();
};
