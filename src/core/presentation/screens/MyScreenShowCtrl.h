#pragma once
#include "src/core/MyMessage.h"

// Shows and hides a whole screen run by the ViewDisplay on the same object, with a message before it
// opens and one after it has closed.
class MyScreenShowCtrl : public Component {
 public:
  // When showing starts; when it reaches someone, the screen shows 1 s later.
  MyMessage BeforeShowMsg;
  // 1 s after hiding starts.
  MyMessage AfterHideMsg;
  // Shown or being shown.
  bool isShowing = false;

  void Play();
  void PlayInvoke();
  // Also drops a show that has not begun yet.
  void End();
  void AfterHideMsgInvoke();

  static void Register();
};
