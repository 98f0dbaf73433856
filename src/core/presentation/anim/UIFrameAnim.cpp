/*
 * Cross-fades a stack of pictures: OnFrame waits for the interval and calls ShowNext, which fades
 * out the frame at index and fades in the one after it. ShowNext and ShowLast can also be called
 * by hand, playing or not. The isPlaying flag drives the stepping, and isPlaying1Time makes it end
 * at the next wrap.
 */
#include "src/core/presentation/anim/UIFrameAnim.h"

#include "engine/time/Clock.h"
#include "src/core/presentation/anim/MyUGUI.h"

bool UIFrameAnim::HasFrames() {
  if (!imgs.empty()) return true;
  Log::Warning("UIFrameAnim: no frames on " + Name());
  return false;
}

void UIFrameAnim::OnFirstFrame() {
  index = 0;
  for (size_t i = 0; i < imgs.size(); ++i) MyUGUI::FadeImmediate(imgs[i].Get(), i == 0 ? 1.0f : 0.0f);
  if (!imgs.empty() && autoStart) isPlaying = true;
}

void UIFrameAnim::OnFrame() {
  if (!isPlaying || Clock::Time() <= lastPlayTime + static_cast<double>(time)) return;
  // Taken from the clock rather than advanced by `time`, so a long frame gives one step and no
  // burst to catch up.
  lastPlayTime = Clock::Time();
  ShowNext();
}

void UIFrameAnim::Show(int i, bool visible) {
  Transform* frame = imgs[static_cast<size_t>(i)].Get();
  if (!frame) return;
  // Done for a frame being hidden too: hiding works by alpha, and no frame is deactivated here.
  frame->GetObject()->SetActive(true);
  MyUGUI::Fade(frame, visible ? 1.0f : 0.0f, fadeTime);
}

void UIFrameAnim::ShowNext() {
  if (!HasFrames()) {
    isPlaying = false;
    return;
  }
  int n = static_cast<int>(imgs.size());
  // index is a registered field and imgs can be refilled, so it is brought into range before use.
  if (index < 0 || index >= n) index = 0;
  Show(index, false);
  if (++index >= n) {
    index = 0;
    // The wrap ends a single pass. Three frames from index 0 show 1, 2 and 0, then stop.
    if (isPlaying1Time) isPlaying = isPlaying1Time = false;
  }
  Show(index, true);
}

void UIFrameAnim::ShowLast() {
  if (!HasFrames()) return;
  int n = static_cast<int>(imgs.size());
  if (index < 0 || index >= n) index = 0;
  Show(index, false);
  // Stepping back from frame 0 of 4 goes to frame 3.
  if (--index < 0) index = n - 1;
  Show(index, true);
}

void UIFrameAnim::Play() {
  if (HasFrames()) isPlaying = true;
}

void UIFrameAnim::Play1Time() {
  // Starts from the current index, so from the last frame the pass is a single step.
  if (HasFrames()) isPlaying = isPlaying1Time = true;
}

void UIFrameAnim::Stop() { isPlaying = false; }

void UIFrameAnim::EditorInit() {
  imgs.clear();
  Transform* t = GetTransform();
  for (int i = 0; i < t->ChildCount(); ++i) imgs.emplace_back(t->GetChild(i));
}

void UIFrameAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIFrameAnim>("UIFrameAnim")
      .Field("imgs", &UIFrameAnim::imgs)
      .Field("autoStart", &UIFrameAnim::autoStart)
      .Field("time", &UIFrameAnim::time)
      .Field("index", &UIFrameAnim::index)
      .Field("fadeTime", &UIFrameAnim::fadeTime)
      .Field("lastPlayTime", &UIFrameAnim::lastPlayTime)
      .Field("isPlaying", &UIFrameAnim::isPlaying)
      .Field("isPlaying1Time", &UIFrameAnim::isPlaying1Time)
      .Method("Play", &UIFrameAnim::Play)
      .Method("Play1Time", &UIFrameAnim::Play1Time)
      .Method("Stop", &UIFrameAnim::Stop)
      .Method("ShowNext", &UIFrameAnim::ShowNext)
      .Method("ShowLast", &UIFrameAnim::ShowLast)
      .Method("EditorInit", &UIFrameAnim::EditorInit);
}
