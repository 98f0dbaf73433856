/*
 * Answers a dragged object entering this one: whatever enters plays the brushing sound, and the
 * object named fendi also gets a success sound, particles and the sparkle object.
 */
#include "src/scenes/story/DropImage_lv6.h"

#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"

// Adds an Image if there is none, giving the lookup in OnEnabled one to find.
void DropImage_lv6::OnCreated() { GetObject()->GetOrAddComponent<Image>(); }
void DropImage_lv6::OnEnabled() { image.Reset(GetObject()->GetComponent<Image>()); }

void DropImage_lv6::OnPointerEnter(PointerEventData& data) {
  Log::Info("进入");
  SceneObject* dragged = data.pointerDrag.Get();
  if (!dragged) return;
  Log::Info(dragged->Name());
  MyPlaySound::Play("shua");
  // The match is on the exact object name, so renaming that object in the scene ends the sparkle.
  if (dragged->Name() != "fendi") return;
  MyPlaySound::Play("小成功");
  ParticleManager::Instance()->Show(GetTransform()->Position(), 4);
  Log::Info("fangguang");
  if (SceneObject* sparkle = fendixingguang.Get()) sparkle->SetActive(true);
}

void DropImage_lv6::Register() {
  TypeRegistry::Get()
      .ComponentType<DropImage_lv6>("DropImage_lv6")
      .Field("fendixingguang", &DropImage_lv6::fendixingguang);
}
