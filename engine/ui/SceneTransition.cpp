/*
 * Covers a scene change with a full-screen image whose alpha rises, holds and falls. Begin stores
 * the request and starts the fade out; OnFrame then moves from phase to phase, starting the load
 * only once the cover is at full alpha and fading in when the load is done. Finish returns to idle
 * and hides the image. The static calls go through Instance, which remembers one transition in the
 * current runtime.
 */
#include "engine/ui/SceneTransition.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/object/Find.h"
#include "engine/object/SceneObject.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerReceiver.h"

namespace engine {

namespace {
struct TransitionState {
  Ref<SceneTransition> instance;
};
}  // namespace

std::shared_ptr<AsyncLoad> SceneLoadRequest::LoadAsync() const {
  return ByName() ? Scenes::LoadAsync(sceneName) : Scenes::LoadAsync(buildIndex);
}

std::string SceneLoadRequest::Describe() const {
  return ByName() ? "scene \"" + sceneName + "\"" : "build index " + std::to_string(buildIndex);
}

SceneTransition* SceneTransition::Instance() {
  auto& st = Runtime::Current().Service<TransitionState>();
  // The remembered reference may have gone empty, so a search and then a fresh object stand behind
  // it.
  if (SceneTransition* t = st.instance.Get()) return t;
  SceneTransition* t = FindComponent<SceneTransition>(true);
  if (!t) t = SceneObject::Create("SceneTransition", nullptr, true)->AddComponent<SceneTransition>();
  st.instance = t;
  return t;
}

bool SceneTransition::Load(const SceneLoadRequest& request) { return Instance()->Begin(request); }

bool SceneTransition::Load(std::string_view sceneName) {
  SceneLoadRequest r;
  r.sceneName = std::string(sceneName);
  return Load(r);
}

bool SceneTransition::Reload() { return Load(Scenes::ActiveSceneName()); }

bool SceneTransition::Begin(const SceneLoadRequest& request) {
  if (IsRunning()) {
    Log::Warning("SceneTransition: " + request_.Describe() + " is still loading; " + request.Describe() +
                 " is not loaded");
    return false;
  }
  // The fade must outlive the scene it covers.
  KeepAcrossScenes(GetObject());
  request_ = request;
  phase_ = Phase::FadingOut;
  progress_ = 0;
  // The image was switched off at creation or by the last Finish, so each run has to wake it.
  if (Image* img = fade_.Get()) img->GetObject()->SetActive(true);
  SetAlpha(0);
  return true;
}

void SceneTransition::OnCreated() {
  SceneObject* o = GetObject();
  o->EnsureRect();
  if (!o->GetComponent<Canvas>()) {
    auto* canvas = o->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    o->AddComponent<PointerReceiver>();
  }
  SceneObject* f = SceneObject::Create("Fade", o->GetTransform(), true);
  UIRect* r = f->GetRect();
  // Anchored to opposite corners with no size delta, the image fills the canvas; having no sprite,
  // it draws as a plain colour.
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({0, 0});
  fade_ = f->AddComponent<Image>();
  f->SetActive(false);
}

void SceneTransition::OnFrame() {
  if (phase_ == Phase::Idle) return;
  // Share of one fade covered this frame: 0.1 s of a 0.5 s fade gives 0.2. A fadeSeconds of 0
  // gives 1, which ends the fade in one frame and avoids dividing by zero.
  float step = fadeSeconds > 0 ? Clock::UnscaledDeltaTime() / fadeSeconds : 1.0f;
  switch (phase_) {
    case Phase::FadingOut:
      progress_ += step;
      SetAlpha(std::min(progress_, 1.0f));
      if (progress_ < 1) return;
      operation_ = request_.LoadAsync();
      progress_ = 0;
      // A scene that cannot load leaves the old one, which fades back in.
      phase_ = operation_ ? Phase::Loading : Phase::FadingIn;
      return;
    case Phase::Loading:
      // operation_ is set here, since this phase is entered only with a load in hand. The cover
      // stays full until the next frame.
      if (operation_->IsDone()) phase_ = Phase::FadingIn;
      return;
    case Phase::FadingIn:
      progress_ += step;
      SetAlpha(1 - std::min(progress_, 1.0f));
      if (progress_ >= 1) Finish();
      return;
    case Phase::Idle:
      return;
  }
}

void SceneTransition::SetAlpha(float alpha) {
  alpha_ = alpha;
  // alpha scales the colour's own alpha: a fadeColor.a of 0.8 at half fade gives 0.4, while
  // FadeAlpha still reports 0.5.
  if (Image* img = fade_.Get()) img->SetColor({fadeColor.r, fadeColor.g, fadeColor.b, fadeColor.a * alpha});
}

void SceneTransition::Finish() {
  phase_ = Phase::Idle;
  SetAlpha(0);
  if (Image* img = fade_.Get()) img->GetObject()->SetActive(false);
}

void SceneTransition::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<SceneLoadRequest>("SceneLoadRequest")
      .Field("sceneName", &SceneLoadRequest::sceneName)
      .Field("buildIndex", &SceneLoadRequest::buildIndex);
  r.ComponentType<SceneTransition>("SceneTransition")
      .Field("fadeSeconds", &SceneTransition::fadeSeconds)
      .Field("fadeColor", &SceneTransition::fadeColor);
}

}  // namespace engine
