#pragma once
#include <memory>
#include <string>

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneTransition.h"
#include "src/core/EngineUse.h"

class NativeADLoadAnim;

// The one way the game changes scenes: fade out, show the loading screen with the panel the edition's
// ad rules choose, load the target asynchronously, hold for the minimum time, fade out, and fade the
// new scene in, calling the ad manager's hooks at the start and the end. It lives on an object kept
// across scene changes, made on first use from a landscape or portrait template.
class MySceneLoader : public Component {
 public:
  static constexpr const char* kLandscapeTemplate = "MySceneLoader_横屏";
  static constexpr const char* kPortraitTemplate = "MySceneLoader_竖屏";

  CallbackList<> loadStartEvent;  // a load by build index starts
  // The run's (ScenesState).
  static Ref<MySceneLoader>& SceneLoaderInstance();
  static std::string& lastSceneName();  // kept only in the Oppo edition
  Ref<SceneObject> yuanSheng;  // the native-ad loading panel
  Ref<SceneObject> tongYong;   // the generic loading panel
  Ref<SceneObject> LoadingScreen;
  Ref<Image> FadeImage;
  // Fading through a material on every camera is not supported: a template that asks for it logs
  // once and fades through FadeImage.
  bool VRMode = false;
  bool UseSceneForLoadingScreen = true;
  std::string LoadingSceneName = "Loading";
  bool FadeInLoadingScreen = true;
  bool FadeOutLoadingScreen = true;
  float FadeSeconds = 1;
  float MinimumLoadingScreenSeconds = 1;
  Color FadeColor{0, 0, 0, 1};
  float Progress = 0;
  std::shared_ptr<AsyncLoad> SceneLoadingOperation;
  bool FadingIn = true;
  bool FadingOut = false;
  float FadeTime = 0;
  Color FadeClearColor{0, 0, 0, 0};
  bool Loading = false;

  static constexpr float kGenericHold = 1.5f;
  static constexpr float kNativeHold = 999;

  // The shared loader: the registered one, else the first in the loaded scenes, else a copy of the
  // template for the screen's orientation; none when the template cannot be loaded.
  static MySceneLoader* Instance();
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static void ReStart();
  static void Hide();
  // A scene change is under way from the moment a scene commits to one (a change it announced, or a
  // load that runs) until the load ends: buttons that would start a second change, or open a dialog
  // over the scene that is leaving, refuse meanwhile, so the first change wins.
  static bool ChangeUnderWay();
  // A scene that schedules its own change (after a walk, after a sound) announces it; the
  // announcement lasts while its component lives, until the change is asked for.
  static void AnnounceChange(Component* by);

  void ShowTongYong(const std::string& name);
  void ShowYuanSheng(const std::string& name);
  void Load(const std::string& name);
  void Load(int buildIndex);

  void BeginFadeOut();
  void BeginFadeIn();
  void EndFadeIn();
  void EndFadeOut();
  void SetFadersEnabled(bool value);
  void setFadeColor(Color color);
  void UpdateCamera() {}

  // Seconds of unscaled time the loading screen has been held in the running load (0 before).
  float HeldSeconds() const;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();

 private:
  // The panel choice of a load by name.
  static void ChooseAndLoad(MySceneLoader& loader, const std::string& name);
  // The native-ad panel's component when it will run once the loading screen shows, else none.
  NativeADLoadAnim* RunnableNativePanel() const;
  void StartLoad(const SceneLoadRequest& request);
  Routine LoadRoutine(SceneLoadRequest request);
  // Loading screen off, fade into the scene, the ad manager's end hook: a load's last step, done or failed.
  void EndLoad();

  // Taps reach the scene again once its load has ended and it shows through more than half.
  void UpdateFadeBlocking();

  double holdStart_ = -1;
};
