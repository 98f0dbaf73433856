#pragma once
// Definitions of ItemSelectHighlight, for the two sources that instantiate it.
#include "engine/scene/Assets.h"
#include "engine/ui/Image.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/effects/ItemSelectHighlight.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/particles/ParticleName.h"

template <class Self>
Self* ItemSelectHighlight<Self>::Instance() {
  if (Self* s = instance_.Get()) return s;
  std::string whyNot;
  SceneObject* prefab = Assets::LoadTemplate(Self::kTemplate, whyNot);
  if (!prefab) {
    Log::Error(std::string("ItemSelectEffectBG: no template ") + Self::kTemplate + ": " + whyNot);
    return nullptr;
  }
  SceneObject* o = CreateCopy(prefab, nullptr);
  o->GetTransform()->SetLocalScale({1, 1, 1});
  // Touches go through to the item behind.
  if (Image* image = o->GetComponent<Image>()) image->raycastTarget = false;
  Self* s = o->GetOrAddComponent<Self>();
  instance_.Reset(s);
  return s;
}

template <class Self>
void ItemSelectHighlight<Self>::Show(Transform* parent) {
  Transform* t = GetTransform();
  t->SetParent(parent, true);
  t->SetAsFirstSibling();
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
  MyPlaySound::PlayDef(SoundName::Btn, 0);
  CallLater("ShowParticle", 0.1f);
}

template <class Self>
void ItemSelectHighlight<Self>::Show(Transform* parent, Vec3 position) {
  Show(parent);
  GetTransform()->SetPosition(position);
}

template <class Self>
void ItemSelectHighlight<Self>::ShowParticle() {
  ParticleManager::Instance()->Show(GetTransform()->Position(), ParticleName::SmallSuccess);
}
