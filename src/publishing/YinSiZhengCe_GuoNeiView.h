#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "src/core/Singleton.h"

// The privacy text of the domestic editions, fetched from the app-list server.
class YinSiZhengCe_GuoNeiView : public Singleton<YinSiZhengCe_GuoNeiView> {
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
  Ref<SceneObject> displayView;
  Ref<Transform> outPos;
  Ref<Transform> centerPos;
  CallbackList<> finEvent;

  void Show();
  void GetData();
  void Finish() { finEvent.Invoke(); }
  void ShowText(const std::string& text);

  void OnFirstFrame() override;
  static void Register();
};
