#pragma once
#include <functional>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/EngineUse.h"

// The scene loader's native-ad panel: shows the native ad and counts from 0 to 100 % over 4 s of
// unscaled time, then goes on by itself or waits for the continue button.
class NativeADLoadAnim : public Component {
 public:
  Ref<Text> text;        // the percentage
  Ref<Text> loadingTxt;  // the caption
  Ref<Image> di;
  Ref<Image> fill;  // filled image, 0 to 1
  Ref<Image> loading;
  Ref<SceneObject> displayPack;
  Ref<Button> jiXuBtn;
  std::shared_ptr<Sprite> di_Sprite_Tavelock, fill_Sprite_Tavelock, loading_Sprite_Tavelock;
  Color text_Color_Tavelock = Color::White();
  std::shared_ptr<Sprite> di_Sprite_Brisonel, fill_Sprite_Brisonel, loading_Sprite_Brisonel;
  Color text_Color_Brisonel = Color::White();
  double startTime = 0;  // unscaled time the count began
  float animTime = 4;
  bool isPlaying = false;
  CallbackList<> finEvent;

  // finAction replaces every code listener of finEvent and runs once, when the panel is done.
  void Play(std::function<void()> finAction);
  void Play() { Play({}); }
  // Ends the panel by hand (continue button, back key); nothing while the panel is idle.
  void AnimEnd();
  void Finish() { finEvent.Invoke(); }

  // Counting, or done counting and waiting for continue.
  bool IsBusy() const { return isPlaying || waiting_; }

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();

 private:
  void SetContinueShown(bool on);
  void End();
  bool waiting_ = false;
};
