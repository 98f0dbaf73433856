#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// A film strip of stacked pictures: one frame shown at a time, stepped every `time` seconds.
class UIFrameAnim : public Component {
 public:
  std::vector<Ref<Transform>> imgs;
  bool autoStart = true;
  float time = 0.1f;
  int index = 0;
  float fadeTime = 0;
  double lastPlayTime = 0;  // game clock; double so steps hold at tiny time scales
  bool isPlaying = false;
  bool isPlaying1Time = false;

  void OnFirstFrame() override;
  void OnFrame() override;
  void Play();
  // One pass, ending on frame 0.
  void Play1Time();
  void Stop();
  void ShowNext();
  void ShowLast();
  // Authoring set-up: the frames are the direct children.
  void EditorInit();

  static void Register();

 private:
  bool HasFrames();
  void Show(int i, bool visible);
};
