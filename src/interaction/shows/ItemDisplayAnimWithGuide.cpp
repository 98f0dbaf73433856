/*
 * Hints at the item by fading xuXian in and out over 0.25 seconds instead of calling the scene's
 * guide; with xuXian unset, just the log line remains.
 */
#include "src/interaction/shows/ItemDisplayAnimWithGuide.h"

#include "src/core/presentation/anim/MyUGUI.h"

void ItemDisplayAnimWithGuide::ShowGuide() {
  Log::Info("ShowGuide");
  if (xuXian) MyUGUI::Fade(xuXian.Get(), 1.0f, 0.25f);
}

void ItemDisplayAnimWithGuide::HideGuide() {
  Log::Info("HideGuide");
  if (xuXian) MyUGUI::Fade(xuXian.Get(), 0.0f, 0.25f);
}

void ItemDisplayAnimWithGuide::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDisplayAnimWithGuide, ItemDisplayAnim>("ItemDisplayAnimWithGuide")
      .Field("xuXian", &ItemDisplayAnimWithGuide::xuXian);
}
