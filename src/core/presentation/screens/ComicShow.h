#pragma once
#include "src/core/MyMessage.h"

// One full-screen comic picture, then its caption view; a tap on the caption's button closes both
// and sends finMsg so the scene goes on. The root carries the comic's ViewItemDisplay.
class ComicShow : public Component {
 public:
  // When the comic has closed.
  MyMessage finMsg;
  // The caption view, with its own ViewItemDisplay.
  Ref<Transform> wenZiView;
  Ref<Transform> wenZiViewCloseBtn;
  // Game time of the last accepted close.
  double lastClickTime = 0;

  void Play();
  // Taps within 1 s of an accepted one are dropped.
  void CloseBtnClick();
  // Authoring: the fade display, the full-screen root and a transparent full-screen close button.
  void EditorInit();

  void OnFirstFrame() override;

  static void Register();
};
