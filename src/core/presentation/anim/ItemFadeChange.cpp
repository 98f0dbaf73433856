/*
 * Fades the old item out and the new one in over the same half second. EditorInit prepares the
 * state Play starts from: old at full alpha, new at zero.
 */
#include "src/core/presentation/anim/ItemFadeChange.h"

#include "src/core/presentation/anim/MyUGUI.h"

void ItemFadeChange::Play() {
  MyUGUI::Fade(itemOld.Get(), 0.0f, 0.5f);
  MyUGUI::Fade(itemNew.Get(), 1.0f, 0.5f);
}

void ItemFadeChange::EditorInit() {
  // If either reference is missing, both are looked up again, so one set by hand is replaced by
  // the child of that name.
  if (!itemNew || !itemOld) {
    itemNew.Reset(GetTransform()->Find("new"));
    itemOld.Reset(GetTransform()->Find("old"));
  }
  // With just one of the two found, no alpha is changed.
  if (itemNew && itemOld) {
    MyUGUI::FadeImmediate(itemOld.Get(), 1);
    MyUGUI::FadeImmediate(itemNew.Get(), 0);
  }
}

void ItemFadeChange::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ItemFadeChange>("ItemFadeChange")
      .Field("itemNew", &ItemFadeChange::itemNew)
      .Field("itemOld", &ItemFadeChange::itemOld)
      .Method("Play", &ItemFadeChange::Play)
      .Method("Show", &ItemFadeChange::Show)
      .Method("AnimPlay", &ItemFadeChange::AnimPlay)
      .Method("PlayAnim", &ItemFadeChange::PlayAnim)
      .Method("EditorInit", &ItemFadeChange::EditorInit);
}
