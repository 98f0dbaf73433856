/*
 * Covers the screen with a temporary black image, swaps two panels while it is opaque and fades it
 * out again. Play builds the image with CreateBlack, fades it in and, from the completion of that
 * fade, starts the fade out and calls Step2 for the swap. AfterMsg and the callers' actions run on
 * timers of their own, so their 0.5 s and 1 s have to stay in step with the fade lengths and with
 * the lifetime set in CreateBlack.
 */
#include "src/core/presentation/screens/BlackViewTransition.h"

#include <algorithm>

#include "engine/fx/ParticleSystem.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerReceiver.h"
#include "src/core/DestroyByTime.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"

namespace {
// The search starts at 0, so the result is at least 1: canvases at 0 and 5 give 6, and a scene
// without a canvas gives 1.
int TopSortingOrder() {
  int top = 0;
  for (Canvas* c : FindComponents<Canvas>()) top = std::max(top, c->EffectiveSortingOrder());
  return top + 1;
}
}  // namespace

SceneObject* BlackViewTransition::CreateBlack(Transform* parent) {
  Canvas* canvas = parent ? Canvas::Of(parent->GetObject()) : nullptr;
  SceneObject* black = SceneObject::Create("blackGO", canvas ? canvas->GetTransform() : nullptr, true);
  if (!canvas) {
    auto* own = black->AddComponent<Canvas>();
    own->renderMode = RenderMode::ScreenSpaceOverlay;
    own->sortingOrder = TopSortingOrder();
    black->AddComponent<PointerReceiver>();
  }
  Transform* t = black->GetTransform();
  // Last among its siblings, the black is drawn over the rest of the canvas it joins.
  t->SetAsLastSibling();
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
  MyUGUI::ToFullScreen(t);
  black->AddComponent<Image>()->SetColor({0, 0, 0, 1});
  black->AddComponent<CanvasGroup>();
  // Matches the two fades of 0.5 s in Play; a longer fade needs a longer time here, or the black
  // vanishes before it has cleared.
  black->AddComponent<DestroyByTime>()->time = 1;
  return black;
}

void BlackViewTransition::Play() {
  SceneObject* black = CreateBlack(canvasOld ? canvasOld.Get() : GetTransform());
  CanvasGroup* group = black->GetComponent<CanvasGroup>();
  // The image itself is opaque black, so the group's alpha alone decides how much of it shows.
  group->SetAlpha(0);
  CallLater("AfterMsg", 1);
  Ref<BlackViewTransition> self(this);
  Ref<CanvasGroup> fade(group);
  // The completion is tied to the group, while self is checked separately: if this component goes
  // during the first fade, the black still clears but the swap is left out.
  Tweens::Fade(group, 1, 0.5f).OnComplete(group, [self, fade] {
    Tweens::Fade(fade.Get(), 0, 0.5f);
    if (self) self->Step2();
  });
}

void BlackViewTransition::Play(std::function<void()> centerAction, std::function<void()> finAction) {
  Play();
  if (centerAction) MySuperInvoke::Run(0.5f, std::move(centerAction));
  if (finAction) MySuperInvoke::Run(1.0f, std::move(finAction));
}

void BlackViewTransition::Play(const Object* owner, std::function<void()> centerAction,
                               std::function<void()> finAction) {
  Play();
  if (centerAction) MySuperInvoke::Run(owner, 0.5f, std::move(centerAction));
  if (finAction) MySuperInvoke::Run(owner, 1.0f, std::move(finAction));
}

// A transition found here keeps the panels of its last use, so a caller that wants just the black
// calls Clear first. A new one has no panels.
BlackViewTransition* BlackViewTransition::GetActiveBlackView() {
  for (BlackViewTransition* t : FindComponents<BlackViewTransition>())
    if (t->IsActiveAndEnabled()) return t;
  return SceneObject::Create("BlackView")->AddComponent<BlackViewTransition>();
}

void BlackViewTransition::Clear() {
  canvasOld.Reset();
  canvasNew.Reset();
  beforeOpenMsg = MyMessage();
  afterOpenMsg = MyMessage();
}

void BlackViewTransition::Step2() {
  beforeOpenMsg.SendMessage();
  if (Transform* old = canvasOld.Get()) {
    // Particles are stopped while their panel is still active, before the next line turns it off.
    for (ParticleSystem* ps : GetParticleSystems(old->GetObject())) ps->Stop();
    old->GetObject()->SetActive(false);
    CanvasGroup* g = MethodExtensionForEngine::GetOrAddComponent<CanvasGroup>(old->GetObject());
    g->SetAlpha(0);
    g->blocksRaycasts = false;
  }
  if (Transform* next = canvasNew.Get()) {
    next->GetObject()->SetActive(true);
    CanvasGroup* g = MethodExtensionForEngine::GetOrAddComponent<CanvasGroup>(next->GetObject());
    // An earlier transition may have left this panel as its old one, with alpha 0 and touches off,
    // so both are restored as well as the active state.
    g->SetAlpha(1);
    g->blocksRaycasts = true;
  }
}

void BlackViewTransition::AfterMsg() { afterOpenMsg.SendMessage(); }

void BlackViewTransition::Register() {
  using B = BlackViewTransition;
  TypeRegistry::Get()
      .ComponentType<B>("BlackViewTransition")
      .Field("canvasOld", &B::canvasOld)
      .Field("canvasNew", &B::canvasNew)
      .Field("beforeOpenMsg", &B::beforeOpenMsg)
      .Field("afterOpenMsg", &B::afterOpenMsg)
      .Method("Play", static_cast<void (B::*)()>(&B::Play))
      .Method("Clear", &B::Clear)
      .Method("Step2", &B::Step2)
      .Method("AfterMsg", &B::AfterMsg);
}
