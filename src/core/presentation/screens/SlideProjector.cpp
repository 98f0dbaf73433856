/*
 * Runs a slide show as a chain of delayed calls. Play shows the projector and schedules
 * PlayInvoke, which starts the sound and rewinds; PlayNext then scrolls the strip, types the
 * caption and schedules itself until no slide is left, when Finish stops the sound and sends
 * finMsg. Skip cuts the chain and goes straight to Finish. Because the chain lives in calls
 * pending by name, whatever restarts or ends it early must cancel both names first.
 */
#include "src/core/presentation/screens/SlideProjector.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

namespace {
constexpr const char* kSound = "放映机";
}

void SlideProjector::OnFirstFrame() {
  origionPos = GetTransform()->Position();
  // The typewriter is taken from the caption text's own object, so with messageTxt set this
  // replaces a typewriter assigned in the scene.
  if (messageTxt) typewriter = messageTxt->GetObject()->GetOrAddComponent<Typewriter>();
}

void SlideProjector::Show() {
  if (isShowing) return;
  isShowing = true;
  if (ViewItemDisplay* d = GetObject()->GetComponent<ViewItemDisplay>(); d && !d->isShowing()) d->Show();
}

void SlideProjector::Play() {
  // Without these a restart would leave the old chain pending beside the new one, and slides would
  // advance twice.
  CancelCalls("PlayInvoke");
  CancelCalls("PlayNext");
  const bool skip = skipFirst_;
  played_ = true;
  // The remembered skip is used up here, so the next Play runs in full.
  skipFirst_ = false;
  running_ = true;
  // Skip was tapped on the shown projector before its show began: the show is skipped, not ignored.
  if (skip) {
    Finish();
    return;
  }
  Show();
  CallLater("PlayInvoke", 1);
}

void SlideProjector::PlayInvoke() {
  MyPlaySound::Play(kSound);
  currentIndex = -1;
  PlayNext();
}

void SlideProjector::LogShortList(const char* list) {
  // One flag serves texts, englishTexts and durationTimes: after the first short list is logged,
  // the others stay silent.
  if (loggedShort_) return;
  loggedShort_ = true;
  Log::Error(Cat("SlideProjector: ", list, " of ", Name(), " is shorter than its ", items.size(), " slides"));
}

std::string SlideProjector::CaptionOf(int slide) {
  const bool english = !englishTexts.empty() && MyAppLanguage::Instance()->Get() == MyAppLanguageType::English;
  const std::vector<std::string>& captions = english ? englishTexts : texts;
  if (slide >= 0 && slide < static_cast<int>(captions.size())) return captions[static_cast<size_t>(slide)];
  LogShortList(english ? "englishTexts" : "texts");
  return {};
}

int SlideProjector::TimeOf(int slide) {
  if (slide >= 0 && slide < static_cast<int>(durationTimes.size())) return durationTimes[static_cast<size_t>(slide)];
  LogShortList("durationTimes");
  return 0;
}

void SlideProjector::PlayNext() {
  // The size is cast before subtracting, so an empty list gives -1 and the show finishes at once.
  // With three slides it finishes on the call made while index 2 is shown.
  if (currentIndex >= static_cast<int>(items.size()) - 1) {
    Finish();
    return;
  }
  ++currentIndex;
  MoveTo();
  const int time = TimeOf(currentIndex);
  if (typewriter) typewriter->Play(CaptionOf(currentIndex), time);
  // The last slide is timed like the others: a time of 4 with a padding of 1 brings the next call,
  // or the finish, after 5 s.
  CallLater("PlayNext", paddingTime + static_cast<float>(time));
}

// Scrolls the strip by the negative of the slide's local x: a slide at 1920 moves content to
// -1920. A missing slide leaves the strip where it is, while its caption and time still run.
void SlideProjector::MoveTo() {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(items.size())) return;
  Transform* slide = items[static_cast<size_t>(currentIndex)].Get();
  if (!content || !slide) return;
  Tweens::LocalMoveX(content.Get(), -slide->LocalPosition().x, 1.5f);
}

void SlideProjector::Skip() {
  // Not running means either before the first Play, where the skip is remembered, or after a
  // finished show, where it is ignored so that finMsg is not sent again.
  if (!running_) {
    if (!played_) skipFirst_ = true;
    return;
  }
  CancelCalls("PlayInvoke");
  CancelCalls("PlayNext");
  Finish();
}

void SlideProjector::Finish() {
  running_ = false;
  MyPlaySound::Stop(kSound);
  finMsg.SendMessage();
  // Leaving here keeps isShowing true, so Show does nothing when the next Play calls it.
  if (stayWhenFinish) return;
  if (ViewItemDisplay* d = GetObject()->GetComponent<ViewItemDisplay>()) d->Hide();
  isShowing = false;
}

void SlideProjector::Init() {
  if (!content) content = GetTransform();
  items.clear();
  for (int i = 0; i < content->ChildCount(); ++i) items.emplace_back(content->GetChild(i));
  const Canvas* canvas = Canvas::Of(GetObject());
  const CanvasScaler* scaler = canvas ? canvas->GetObject()->GetComponent<CanvasScaler>() : nullptr;
  if (!scaler) {
    Log::Error("SlideProjector: no canvas scaler above " + Name() + "; the slides stay where they are");
    return;
  }
  const float width = scaler->referenceResolution.x;
  // The first slide starts one width to the right, not at 0: with a width of 1920 the slides stand
  // at 1920, 3840 and so on, so the first one also scrolls in.
  for (size_t i = 0; i < items.size(); ++i)
    if (UIRect* r = items[i]->GetObject()->EnsureRect()) r->SetAnchoredPosition({width * static_cast<float>(i + 1), 0});
}

void SlideProjector::Register() {
  using S = SlideProjector;
  TypeRegistry::Get()
      .ComponentType<S>("SlideProjector")
      .Field("content", &S::content)
      .Field("items", &S::items)
      .Field("texts", &S::texts)
      .Field("durationTimes", &S::durationTimes)
      .Field("englishTexts", &S::englishTexts)
      .Field("paddingTime", &S::paddingTime)
      .Field("messageTxt", &S::messageTxt)
      .Field("stayWhenFinish", &S::stayWhenFinish)
      .Field("typewriter", &S::typewriter)
      .Field("currentIndex", &S::currentIndex)
      .Field("origionPos", &S::origionPos)
      .Field("isShowing", &S::isShowing)
      .Field("finMsg", &S::finMsg)
      .Method("Play", &S::Play)
      .Method("Show", &S::Show)
      .Method("PlayInvoke", &S::PlayInvoke)
      .Method("PlayNext", &S::PlayNext)
      .Method("MoveTo", &S::MoveTo)
      .Method("Skip", &S::Skip)
      .Method("Finish", &S::Finish)
      .Method("Init", &S::Init)
      .Method("EditorInit", &S::EditorInit);
}
