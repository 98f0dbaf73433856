#pragma once
#include "engine/ui/Text.h"
#include "src/core/presentation/widgets/ProgressBar2.h"
#include "src/core/EngineUse.h"

// The start scene's loading bar; its operations are bound in the scene, and the domestic editions
// switch it off when they start.
class LoadingAnim : public Component {
 public:
  Ref<ProgressBar2> progressBar;
  Ref<Text> valueTxt;
  Ref<SceneObject> jinDuTiao;
  float animTime = 7;
  CallbackList<> finEvent;
  bool isPlaying = false;
  double animStartTime = 0;

  static LoadingAnim* Instance() { return instance_.Get(); }

  void Play();
  void Stop();
  void Hide();
  void HideImmediately();
  void Finish();
  void StandbyShowAD() {}

  void OnCreated() override { instance_.Reset(this); }

  static void Register();

 private:
  static inline Ref<LoadingAnim> instance_;
};
