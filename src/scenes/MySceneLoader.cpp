/*
 * Changes scenes behind a fade and a loading screen. LoadScene drops scheduled calls, checks the
 * build list and finds or creates the shared loader. A name then goes through ChooseAndLoad, which
 * picks the generic or the native-ad panel from the ad settings; a build index skips that choice.
 * Both reach LoadRoutine, a coroutine that fades out, shows the loading screen, loads, waits out
 * the minimum hold and reveals the new scene. OnFrame moves the fade on, and the routine waits on
 * FadingIn and FadingOut. The hold is read anew each frame, which lets the native-ad panel end it.
 */
#include "src/scenes/MySceneLoader.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/time/Clock.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/NativeADLoadAnim.h"
#include "src/scenes/ScenesState.h"

namespace {

// The comparison is exact, so the list entries must be lower case as well.
bool Listed(const std::vector<std::string>& list, const std::string& lowerName) {
  return std::find(list.begin(), list.end(), lowerName) != list.end();
}

// A load that the build list cannot serve would leave the loading screen up for good.
bool CheckBuildList(const std::string& name) {
  // An empty name stands for the first scene of the build list.
  if (name.empty() ? Scenes::InBuildList(0) : Scenes::InBuildList(name)) return true;
  Log::Error("MySceneLoader: no scene \"" + name + "\" in the build list; nothing is loaded");
  return false;
}

bool CheckBuildList(int buildIndex) {
  if (Scenes::InBuildList(buildIndex)) return true;
  Log::Error("MySceneLoader: no build index " + std::to_string(buildIndex) + " in the build list; nothing is loaded");
  return false;
}

}  // namespace

Ref<MySceneLoader>& MySceneLoader::SceneLoaderInstance() { return ScenesState::Get().SceneLoaderInstance; }
std::string& MySceneLoader::lastSceneName() { return ScenesState::Get().lastSceneName; }

// A change counts from its announcement, before any load has begun, until the load ends. The
// announcement is tied to a component, and LoadScene clears it once the loader's own flag can take
// over.
bool MySceneLoader::ChangeUnderWay() {
  if (ScenesState::Get().changeAnnouncer) return true;
  MySceneLoader* loader = SceneLoaderInstance().Get();
  return loader && loader->Loading;
}

void MySceneLoader::AnnounceChange(Component* by) { ScenesState::Get().changeAnnouncer.Reset(by); }

// Looks for the shared loader, then for one in the scene, and last builds one from a template;
// only a screen wider than high gets the landscape one. The result may be null, so callers test
// it.
MySceneLoader* MySceneLoader::Instance() {
  if (MySceneLoader* loader = SceneLoaderInstance().Get()) return loader;
  MySceneLoader* found = FindComponent<MySceneLoader>();
  if (!found) {
    const char* path = Screen::Width() > Screen::Height() ? kLandscapeTemplate : kPortraitTemplate;
    SceneObject* prefab = Assets::LoadTemplate(path);
    if (!prefab) return nullptr;
    SceneObject* copy = CreateCopy(prefab);
    found = copy ? copy->GetComponentInChildren<MySceneLoader>(true) : nullptr;
    if (!found) {
      Log::Error(std::string("MySceneLoader: the template ") + path + " holds no loader");
      return nullptr;
    }
  }
  SceneLoaderInstance().Reset(found);
  return found;
}

void MySceneLoader::LoadScene(const std::string& name) {
  // Calls scheduled by the old scene must not fire into the new one. This and the next step come
  // before the check, so even a refused name cancels them and withdraws the announcement.
  MySuperInvoke::KillAll();
  ScenesState::Get().changeAnnouncer.Reset();
  if (!CheckBuildList(name)) return;
  MySceneLoader* loader = Instance();
  if (!loader) return;
  ChooseAndLoad(*loader, name);
}

void MySceneLoader::LoadScene(int buildIndex) {
  MySuperInvoke::KillAll();
  ScenesState::Get().changeAnnouncer.Reset();
  if (!CheckBuildList(buildIndex)) return;
  if (MySceneLoader* loader = Instance()) loader->Load(buildIndex);
}

// Goes by build index, so a restart keeps the panel and hold that are already set.
void MySceneLoader::ReStart() { LoadScene(Scenes::ActiveBuildIndex()); }

void MySceneLoader::Hide() {
  if (MySceneLoader* loader = SceneLoaderInstance().Get()) loader->GetObject()->SetActive(false);
}

// The rules run in order and the first match decides: no ad manager, the return to the map, ads
// not shown or hidden, an ad not ready, then the name lists. Every path starts exactly one load.
void MySceneLoader::ChooseAndLoad(MySceneLoader& loader, const std::string& name) {
  MyADManager* m = MyADManager::Instance();
  if (!m) {
    loader.ShowTongYong(name);
    return;
  }
  // Only the list look-ups ignore letter case; the start and map scene names are compared as
  // written.
  const std::string lower = ToLowerAscii(name);
  if (m->aDType == ADType::Oppo) {
    // Back to the map from a level: the native-ad panel, whatever the other rules say.
    std::string& last = lastSceneName();
    // The name must be judged before it is overwritten. After "Level3" a load of the map counts as
    // coming from a level; on the first load the stored name is empty and doesn't.
    const bool fromLevel = !last.empty() && last != m->StartSceneName && last != m->MapSceneName;
    last = name;
    if (fromLevel && name == m->MapSceneName) {
      loader.ShowYuanSheng(name);
      return;
    }
  }
  if (!MyADManager::IsNativeADDisplayed() || m->IsHideAllAD) {
    loader.ShowTongYong(name);
    return;
  }
  if (m->aDType == ADType::HonorHaiWai && !m->isNativeADReady) {
    loader.ShowTongYong(name);
    m->IsNativeReady();
    return;
  }
  if (m->aDType == ADType::Honor) {
    if (Listed(m->theNamesShowNativeAD, lower) && !m->isSkipAllNativeAD) {
      // The skip is used up by the first listed scene, which gets the generic panel; the next
      // listed one gets the native-ad panel.
      if (m->isSkipFirstNativeAD) {
        m->isSkipFirstNativeAD = false;
        loader.ShowTongYong(name);
      } else {
        loader.ShowYuanSheng(name);
      }
      return;
    }
    loader.ShowTongYong(name);
    return;
  }
  if (Listed(m->theNamesShowNativeAD, lower)) {
    loader.ShowYuanSheng(name);
  } else if (Listed(m->theNamesShowReview, lower)) {
    loader.ShowTongYong(name);
    MyADManager::StaticShowReview();
  } else {
    loader.ShowTongYong(name);
  }
}

void MySceneLoader::ShowTongYong(const std::string& name) {
  if (SceneObject* y = yuanSheng.Get()) y->SetActive(false);
  if (SceneObject* t = tongYong.Get()) t->SetActive(true);
  // Set before the load starts, because the routine compares this value with the time held.
  MinimumLoadingScreenSeconds = kGenericHold;
  if (MySceneLoader* loader = Instance()) loader->Load(name);
}

// Returns the panel only if it can really run: present, enabled, and with every object above it
// switched on. Otherwise its finishing callback might never come.
NativeADLoadAnim* MySceneLoader::RunnableNativePanel() const {
  SceneObject* panelRoot = yuanSheng.Get();
  if (!panelRoot) return nullptr;
  auto* panel = panelRoot->GetComponentInChildren<NativeADLoadAnim>(true);
  if (!panel || !panel->Enabled()) return nullptr;
  // The loading screen is switched on by the load itself; every other object above must be on.
  const SceneObject* screen = UseSceneForLoadingScreen ? nullptr : LoadingScreen.Get();
  for (const SceneObject* o = panel->GetObject(); o; o = o->Parent())
    if (!o->ActiveSelf() && o != screen) return nullptr;
  return panel;
}

// The hold starts out very long and ends when the panel's callback sets it to 0. The load is
// started first, and the panel is looked up and played afterwards.
void MySceneLoader::ShowYuanSheng(const std::string& name) {
  if (SceneObject* y = yuanSheng.Get()) y->SetActive(true);
  if (SceneObject* t = tongYong.Get()) t->SetActive(false);
  MinimumLoadingScreenSeconds = kNativeHold;
  if (MySceneLoader* loader = Instance()) loader->Load(name);
  NativeADLoadAnim* panel = RunnableNativePanel();
  if (!panel) {
    // Without a panel that can finish, the 999 s hold would never end.
    Log::Warning("MySceneLoader: the native-ad panel is missing or off; the generic hold is used");
    MinimumLoadingScreenSeconds = kGenericHold;
    return;
  }
  // The callback comes at a later time, so it holds a Ref and does nothing if the loader is gone
  // by then.
  Ref<MySceneLoader> self(this);
  panel->Play([self] {
    if (MySceneLoader* loader = self.Get()) loader->MinimumLoadingScreenSeconds = 0;
  });
}

void MySceneLoader::Load(const std::string& name) {
  if (Loading) return;
  if (!CheckBuildList(name)) return;
  SceneLoadRequest request;
  request.sceneName = name;
  StartLoad(request);
}

// Unlike the overload by name, this one fires loadStartEvent, and only after the index has passed
// the check.
void MySceneLoader::Load(int buildIndex) {
  if (Loading) return;
  SceneLoadRequest request;
  request.buildIndex = buildIndex;
  if (!CheckBuildList(buildIndex)) return;
  loadStartEvent.Invoke();
  StartLoad(request);
}

void MySceneLoader::StartLoad(const SceneLoadRequest& request) {
  StartRoutine(LoadRoutine(request), "Load");
}

Routine MySceneLoader::LoadRoutine(SceneLoadRequest request) {
  // Set ahead of the first wait, so that while the routine is suspended further Load calls return
  // at once and the fade image keeps taking the taps.
  Loading = true;
  UpdateFadeBlocking();
  Progress = 0;
  MyADManager::OnSceneLoadStart(request.sceneName);
  // Only starts the fade; OnFrame advances it and clears FadingOut at the end, which releases the
  // wait below.
  BeginFadeOut();
  while (FadingOut) co_await NextFrame();

  if (UseSceneForLoadingScreen) {
    if (Scenes::Load(LoadingSceneName))
      while (Scenes::LoadPending()) co_await NextFrame();
  } else if (SceneObject* screen = LoadingScreen.Get()) {
    screen->SetActive(true);
  }

  if (FadeInLoadingScreen) {
    BeginFadeIn();
    while (FadingIn) {
      // Once the native-ad panel is done there is nothing to wait for (the last load is complete).
      if (MinimumLoadingScreenSeconds == 0 && SceneLoadingOperation && SceneLoadingOperation->Progress() >= 0.9f)
        break;
      co_await NextFrame();
    }
  } else {
    EndFadeIn();
  }

  // The hold counts from here, after the loading screen has appeared, and in unscaled time, so a
  // game paused with time scale 0 can't stretch it.
  holdStart_ = Clock::UnscaledTime();
  std::shared_ptr<AsyncLoad> op = request.LoadAsync();
  if (!op) {
    // Without an operation there is nothing to wait for; EndLoad still has to run, or Loading
    // would stay set and block every later load.
    EndLoad();
    co_return;
  }
  SceneLoadingOperation = op;
  op->allowSceneActivation = true;
  // Leaves at 0.9 and not at 1; the remainder is awaited by the IsDone loop near the end, once the
  // screen is covered.
  while (op->Progress() < 0.9f) {
    Progress = op->Progress();
    co_await NextFrame();
  }
  // From here the loading bar depends on the hold alone, since it multiplies this value by the
  // share of the hold that has passed.
  Progress = 1;

  while (MinimumLoadingScreenSeconds > Clock::UnscaledTime() - holdStart_) co_await NextFrame();

  // EndFadeIn switched the fade image off, so it must be on again before it can cover the change.
  SetFadersEnabled(true);
  if (FadeOutLoadingScreen) {
    BeginFadeOut();
    while (FadingOut) co_await NextFrame();
  } else {
    // Without a fade the screen is covered in one step, so the loading screen is still removed
    // from behind the colour.
    setFadeColor(FadeColor);
    FadingOut = false;
  }
  while (!op->IsDone()) co_await NextFrame();
  EndLoad();
}

// Closes a finished load as well as one that could not start. The loading screen goes while the
// fade image covers it, and Loading falls before UpdateFadeBlocking, which reads it.
void MySceneLoader::EndLoad() {
  if (SceneObject* screen = LoadingScreen.Get()) screen->SetActive(false);
  BeginFadeIn();
  Loading = false;
  UpdateFadeBlocking();
  holdStart_ = -1;
  MyADManager::OnSceneLoadEnd();
}

// A negative start marks that no hold is running, and the bar then gets 0 instead of a huge time.
float MySceneLoader::HeldSeconds() const {
  if (holdStart_ < 0) return 0;
  return static_cast<float>(Clock::UnscaledTime() - holdStart_);
}

// ---- fades ----

void MySceneLoader::BeginFadeOut() {
  UpdateCamera();
  if (FadingIn && FadeTime > 0) {
    FadeTime = 1 / FadeTime;
  } else {
    FadeTime = 0;
    setFadeColor(Color(0, 0, 0, 0));
  }
  SetFadersEnabled(true);
  FadingIn = false;
  FadingOut = true;
  // Same colour with alpha 0, so the blend changes only the opacity and doesn't pass through
  // another tint.
  FadeClearColor = Color(FadeColor.r, FadeColor.g, FadeColor.b, 0);
}

void MySceneLoader::BeginFadeIn() {
  UpdateCamera();
  if (FadingOut && FadeTime > 0) {
    FadeTime = 1 / FadeTime;
  } else {
    FadeTime = 0;
    setFadeColor(FadeColor);
  }
  SetFadersEnabled(true);
  FadingIn = true;
  FadingOut = false;
  FadeClearColor = Color(FadeColor.r, FadeColor.g, FadeColor.b, 0);
}

// Switches the image off as well, so a clear full-screen picture is neither drawn nor in the way
// of taps.
void MySceneLoader::EndFadeIn() {
  setFadeColor(Color(0, 0, 0, 0));
  SetFadersEnabled(false);
  FadingIn = false;
}

// Leaves the image on and opaque: it has to cover the screen until BeginFadeIn is called.
void MySceneLoader::EndFadeOut() {
  setFadeColor(FadeColor);
  FadingOut = false;
}

void MySceneLoader::SetFadersEnabled(bool value) {
  if (Image* image = FadeImage.Get()) image->GetObject()->SetActive(value);
}

// Depends on both Loading and the image's alpha, so it must run after a change to either;
// LoadRoutine, EndLoad and setFadeColor see to that.
void MySceneLoader::UpdateFadeBlocking() {
  // Past the middle of the fade the scene shows more than the fade colour: a tap there is meant for it.
  if (Image* image = FadeImage.Get()) image->raycastTarget = Loading || image->GetColor().a > 0.5f;
}

void MySceneLoader::setFadeColor(Color color) {
  if (Image* image = FadeImage.Get()) image->SetColor(color);
  UpdateFadeBlocking();
}

void MySceneLoader::OnFrame() {
  if (!FadingIn && !FadingOut) return;
  // With FadeSeconds 2 and a frame of 0.5 s, each frame adds 0.25. A length of zero adds 2, which
  // is past the end, so the fade completes in a single frame and nothing is divided by zero.
  const float step = FadeSeconds > 0 ? Clock::UnscaledDeltaTime() / FadeSeconds : 2.0f;
  FadeTime += step;
  const float t = std::min(FadeTime, 1.0f);
  if (FadingIn) {
    setFadeColor(Color::LerpUnclamped(FadeColor, FadeClearColor, t));
    // The test is strictly above 1: a fade landing exactly on 1 shows its final colour now and
    // ends on the next frame.
    if (FadeTime > 1) EndFadeIn();
  } else {
    setFadeColor(Color::LerpUnclamped(FadeClearColor, FadeColor, t));
    if (FadeTime > 1) EndFadeOut();
  }
}

// ---- lifecycle ----

void MySceneLoader::OnCreated() {
  // One loader per run, like every kept object: a later one (a scene that brings its own) goes.
  MySceneLoader* older = SceneLoaderInstance().Get();
  // If no shared loader is recorded, one that was already kept across scenes still counts as the
  // older, even when inactive.
  if (!older)
    for (MySceneLoader* other : FindComponents<MySceneLoader>(true))
      if (other != this && other->GetObject()->GetScene() == Scenes::PersistentScene()) older = other;
  if (older && older != this) {
    Log::Info("MySceneLoader: a loader runs already; " + Name() + " is removed");
    Destroy(GetObject());
    // Returns before KeepAcrossScenes, so the surplus loader isn't made permanent while it is
    // being removed.
    return;
  }
  KeepAcrossScenes(GetObject());
  if (VRMode) {
    Log::Error("MySceneLoader: VR mode is not supported; the loader fades through FadeImage");
    VRMode = false;
  }
  if (!FadeImage) Log::Error("Fade Image is required!");
}

void MySceneLoader::OnFirstFrame() {
  SetFadersEnabled(true);
  if (SceneObject* screen = LoadingScreen.Get()) screen->SetActive(false);
  // A loader made by Instance can be given a load before its first frame; a fade-in started here
  // would then cut off that load's fade-out.
  if (!Loading) BeginFadeIn();
}

// Load is registered twice, and the casts pick the overload for each. The handle is kept in a
// variable because Hide, being static, is added to the method list by hand.
void MySceneLoader::Register() {
  auto loader = TypeRegistry::Get().ComponentType<MySceneLoader>("MySceneLoader");
  loader.Field("loadStartEvent", &MySceneLoader::loadStartEvent)
      .Field("yuanSheng", &MySceneLoader::yuanSheng)
      .Field("tongYong", &MySceneLoader::tongYong)
      .Field("LoadingScreen", &MySceneLoader::LoadingScreen)
      .Field("FadeImage", &MySceneLoader::FadeImage)
      .Field("VRMode", &MySceneLoader::VRMode)
      .Field("UseSceneForLoadingScreen", &MySceneLoader::UseSceneForLoadingScreen)
      .Field("LoadingSceneName", &MySceneLoader::LoadingSceneName)
      .Field("FadeInLoadingScreen", &MySceneLoader::FadeInLoadingScreen)
      .Field("FadeOutLoadingScreen", &MySceneLoader::FadeOutLoadingScreen)
      .Field("FadeSeconds", &MySceneLoader::FadeSeconds)
      .Field("MinimumLoadingScreenSeconds", &MySceneLoader::MinimumLoadingScreenSeconds)
      .Field("FadeColor", &MySceneLoader::FadeColor)
      .Field("Progress", &MySceneLoader::Progress)
      .Field("FadingIn", &MySceneLoader::FadingIn)
      .Field("FadingOut", &MySceneLoader::FadingOut)
      .Field("FadeTime", &MySceneLoader::FadeTime)
      .Field("FadeClearColor", &MySceneLoader::FadeClearColor)
      .Field("Loading", &MySceneLoader::Loading)
      .Method("ShowTongYong", &MySceneLoader::ShowTongYong)
      .Method("ShowYuanSheng", &MySceneLoader::ShowYuanSheng)
      .Method("Load", static_cast<void (MySceneLoader::*)(const std::string&)>(&MySceneLoader::Load))
      .Method("Load", static_cast<void (MySceneLoader::*)(int)>(&MySceneLoader::Load))
      .Method("BeginFadeOut", &MySceneLoader::BeginFadeOut)
      .Method("BeginFadeIn", &MySceneLoader::BeginFadeIn)
      .Method("EndFadeIn", &MySceneLoader::EndFadeIn)
      .Method("EndFadeOut", &MySceneLoader::EndFadeOut)
      .Method("SetFadersEnabled", &MySceneLoader::SetFadersEnabled)
      .Method("UpdateCamera", &MySceneLoader::UpdateCamera);
  // Hide is static and may be bound in a scene: whichever loader the binding names, the shared one hides.
  loader.Info()->methods.push_back({"Hide", ArgKind::None, [](Component*, const Variant&) { MySceneLoader::Hide(); }});
}
