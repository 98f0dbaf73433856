#pragma once
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "src/core/MyMessage.h"

// A slide show: a strip of slides scrolls from one slide to the next, each with a caption typed
// letter by letter, a projector sound under the whole show, and finMsg once the last slide has had
// its time. The root carries the projector's ViewItemDisplay.
class SlideProjector : public Component {
 public:
  // The strip holding the slides; the projector itself when unset (at Init).
  Ref<Transform> content;
  std::vector<Ref<Transform>> items;
  // By slide: the caption, and its time in seconds, which is also the typing pace.
  std::vector<std::string> texts;
  std::vector<int> durationTimes;
  // The captions in English, read while English is the language; texts then holds the Chinese.
  // Empty: texts serve both languages.
  std::vector<std::string> englishTexts;
  // Added to every slide's time.
  float paddingTime = 1;
  Ref<Text> messageTxt;
  // Finish leaves the projector shown.
  bool stayWhenFinish = false;
  Ref<Typewriter> typewriter;
  // The slide shown; -1 before the first.
  int currentIndex = -1;
  Vec3 origionPos;  // scene data; nothing reads it
  bool isShowing = false;
  MyMessage finMsg;

  // From the first slide after 1 s of lead-in; a running show starts over.
  void Play();
  void Show();
  void PlayInvoke();
  void PlayNext();
  void MoveTo();
  // Ends the running show at once; before the first Play, that show ends as it begins.
  void Skip();
  void Finish();
  // Authoring: the slides side by side, one screen width apart. Nothing calls it at run time.
  void Init();
  void EditorInit() {}

  void OnFirstFrame() override;

  static void Register();

 private:
  // The caption, in the current language, and time of a slide; missing ones are empty and 0, logged once.
  std::string CaptionOf(int slide);
  int TimeOf(int slide);
  void LogShortList(const char* list);
  bool running_ = false;
  bool played_ = false;
  bool skipFirst_ = false;
  bool loggedShort_ = false;
};
