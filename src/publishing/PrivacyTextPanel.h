#pragma once
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "src/core/EngineUse.h"

// The panel both privacy views show their server's text in: its fields, by the names the scene files
// know, and its steps from the opening through the text or the failure note. The views differ in how
// they show and hide themselves and where the text comes from.
class PrivacyTextPanel {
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

 protected:
  // The panel's fields, first among each view's.
  template <class T>
  static TypeBuilder<T> PanelFields(TypeBuilder<T> t) {
    return t.Field("content", &T::content)
        .Field("txt", &T::txt)
        .Field("scrollbar", &T::scrollbar)
        .Field("waitImage", &T::waitImage)
        .Field("failNote", &T::failNote)
        .Field("showBtn", &T::showBtn)
        .Field("closeBtn", &T::closeBtn)
        .Field("root", &T::root)
        .Field("scrollView", &T::scrollView)
        .Field("isHorizontal", &T::isHorizontal);
  }

  // showBtn opens the view and closeBtn closes it, for as long as the view lives.
  void WireButtons(Component* view, std::function<void()> open, std::function<void()> close);
  // The waiting image until a text comes, no failure note.
  void Opening();
  // No text came: the note in place of the waiting image.
  void Failed();
  // The cleaned text in place of the waiting image, the content fitted to it after fitDelay.
  void PutText(Component* view, const std::string& shown, float fitDelay);
};
