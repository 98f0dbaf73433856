#pragma once
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "src/core/MyMessage.h"

class ViewItemDisplay;

// A story dialogue screen: characters slide in over a background and speech bubbles come one at a
// time, each tap on the full-screen nextBtn replacing the bubble by the next; after the last one the
// characters and the background leave and the screen reports that it is done. Every part shows and
// hides through its own ViewItemDisplay.
class PlotDialogueDisplayCreater : public Component {
 public:
  // The characters stay when the dialogue ends.
  bool peopleStay = false;
  // The backgrounds show from the start instead of with the dialogue.
  bool bgDisplay = true;
  MyMessage finMsg;
  CallbackList<> finEvent;
  std::vector<Ref<Transform>> characters;
  // Shown in list order.
  std::vector<Ref<Transform>> texts;
  std::vector<Ref<Transform>> bgs;
  Ref<Button> nextBtn;
  // The next bubble to show.
  int index = 0;
  // Game time of the last accepted request for the next bubble.
  double lastClickTime = std::numeric_limits<float>::lowest();

  void Play();
  // Dropped within 1 s of the last accepted one (2 s after one that hid a bubble).
  void ShowNextText();
  void ShowItem();
  bool HideItem(int itemIndex);
  void Stop();
  void HideChar();
  void Finish();
  void ShowBG() {}
  // Whether name begins with one of the keys, or with its lower-case form.
  static bool StartWith(const std::string& name, const std::vector<std::string>& keys);
  // Authoring: sorts the root's children into characters, texts and backgrounds by their names,
  // and puts a transparent full-screen nextBtn over them. Nothing calls it at run time.
  void EditorInit();

  void OnCreated() override;
  void OnFirstFrame() override;

  static void Register();

 private:
  // The part's display, added when missing.
  static ViewItemDisplay* DisplayOf(Transform* part);
  ViewItemDisplay* NextBtnDisplay();
  void Setup();
  bool setUp_ = false;
};
