/*
 * Switches which child of content is visible, by matching child names. A trigger contact or a
 * direct call enters through ChangeDisplay or ChangeDisplayWithName, and both walk the Association
 * chain with AlongChain. At each switcher the event fires first, then Show sets the children's
 * alpha and active state. Only the switcher that was called plays the effect, so a long chain
 * gives one burst and one sound.
 */
#include "src/dressup/ChangeDisplayManager.h"

#include <algorithm>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "src/core/GameObjectInfo.h"
#include "src/core/GameObjectTools.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/DIYParticle.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/interaction/triggers/TriggerActivation.h"

void ChangeDisplayManager::OnCreated() {
  // Without a container set in the scene, the switcher's own children are the choices.
  if (!content) content.Reset(GetTransform());
}

void ChangeDisplayManager::OnFirstFrame() {
  if (auto* area = GetObject()->GetComponent<TriggerActivation>())
    area->OnTrigger.AddListener([this](Vec3, SceneObject* go) { ChangeDisplay(go, true); }, this);
}

template <class Step>
void ChangeDisplayManager::AlongChain(Step step) {
  std::vector<const ChangeDisplayManager*> passed;
  bool first = true;
  for (ChangeDisplayManager* m = this; m; m = m->Association.Get()) {
    // Each switcher runs once: a chain A, B, C that leads back to B runs those three, then warns
    // and ends.
    if (std::find(passed.begin(), passed.end(), m) != passed.end()) {
      Log::Warning("ChangeDisplayManager: the chain from " + Name() + " loops back to " + m->Name() +
                   "; stopped there");
      return;
    }
    passed.push_back(m);
    step(*m, first);
    first = false;
  }
}

void ChangeDisplayManager::ChangeDisplay(SceneObject* go, bool ShowParticle) {
  // The contact object may be gone by the time a later switcher of the chain runs.
  Ref<SceneObject> item(go);
  AlongChain([&](ChangeDisplayManager& m, bool first) {
    m.changeDisplayEvent.Invoke();
    // Looked up again at every link, after the event, because a listener may have destroyed the
    // item. An item that is gone or has no GameObjectInfo leaves the display as it was, though the
    // event has fired.
    SceneObject* live = item.Get();
    auto* info = live ? live->GetComponent<GameObjectInfo>() : nullptr;
    if (info) m.Show(info->valueName, ShowParticle && first, false);
  });
}

void ChangeDisplayManager::ChangeDisplayWithName(const std::string& goName, bool ShowParticle) {
  AlongChain([&](ChangeDisplayManager& m, bool first) {
    m.changeDisplayEvent.Invoke();
    m.Show(goName, ShowParticle && first, true);
  });
}

void ChangeDisplayManager::Show(const std::string& name, bool ShowParticle, bool deactivateOthers) {
  Transform* c = content.Get();
  if (!c) return;
  // The loop goes through every child without stopping at a match, since the rest must be hidden.
  // A name that matches none hides them all.
  for (int i = 0; i < c->ChildCount(); ++i) {
    Transform* child = c->GetChild(i);
    if (child->GetObject()->Name() == name) {
      // Both are needed: an earlier change may have deactivated this child or only set its alpha
      // to 0.
      child->GetObject()->SetActive(true);
      MyUGUI::FadeImmediate(child, 1);
      if (ShowParticle) Particle(child);
    } else {
      MyUGUI::FadeImmediate(child, 0);
      if (deactivateOthers) child->GetObject()->SetActive(false);
    }
  }
}

std::string ChangeDisplayManager::GetActiveName() const {
  Transform* c = content.Get();
  if (!c) return "";
  // Goes by the active flag, not by alpha, and returns the first active child in order.
  for (int i = 0; i < c->ChildCount(); ++i)
    if (c->GetChild(i)->GetObject()->ActiveSelf()) return c->GetChild(i)->GetObject()->Name();
  return "";
}

void ChangeDisplayManager::Particle(Transform* target) {
  if (!target) return;
  // Limits this switcher to one effect per kParticleInterval. The sound sits behind the same
  // check, so quick repeats are silent too.
  if (!LimitExec::Instance()->IsUsable("ChangeDisplayManager_Particle", kParticleInterval, this)) return;
  // Copies hang under the root and not under the target, so hiding the target later does not hide
  // a running effect.
  Transform* root = GetTransform()->Root();
  // The first effect that is set wins: the DIYParticle, then the ParticleSystem, then the shared
  // success effect. Each has its own sound, which plays even if no copy could be made.
  if (DIYParticle* diy = dIYParticlePrefab.Get()) {
    if (SceneObject* copy = GameObjectTools::CreateEntity(diy->GetObject(), root)) {
      copy->SetActive(true);
      copy->GetTransform()->SetPosition(target->Position());
      if (auto* effect = copy->GetComponent<DIYParticle>()) effect->Play(target);
    }
    MyPlaySound::Play("变身音效");
  } else if (ParticleSystem* ps = particlePrefab.Get()) {
    if (SceneObject* copy = GameObjectTools::CreateEntity(ps->GetObject(), root)) {
      copy->SetActive(true);
      copy->GetTransform()->SetPosition(target->Position());
      if (auto* system = copy->GetComponent<ParticleSystem>()) system->Play();
    }
    MyPlaySound::Play("18换物品");
  } else {
    ParticleManager::SmallSuccess(target);
    MyPlaySound::PlayDef(SoundName::ChangeItem);
  }
}

void ChangeDisplayManager::Register() {
  using C = ChangeDisplayManager;
  // The casts choose the one-argument overloads, as both names are overloaded.
  TypeRegistry::Get()
      .ComponentType<C>("ChangeDisplayManager")
      .Field("content", &C::content)
      .Field("Association", &C::Association)
      .Field("changeDisplayEvent", &C::changeDisplayEvent)
      .Field("dIYParticlePrefab", &C::dIYParticlePrefab)
      .Field("particlePrefab", &C::particlePrefab)
      .Method("ChangeDisplay", static_cast<void (C::*)(SceneObject*)>(&C::ChangeDisplay))
      .Method("ChangeDisplayWithName", static_cast<void (C::*)(const std::string&)>(&C::ChangeDisplayWithName))
      .Method("Particle", &C::Particle);
}
