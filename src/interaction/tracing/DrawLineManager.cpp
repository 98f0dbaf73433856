/*
 * Switches the image's whole object on and off where the base class sets alpha, and starts with it
 * off unless isShowing is already set.
 */
#include "src/interaction/tracing/DrawLineManager.h"

#include "engine/ui/Image.h"

void DrawLineManager::OnFirstFrame() {
  if (!isShowing) Hide();
}

void DrawLineManager::Show() {
  isShowing = true;
  if (Image* img = image.Get()) img->GetObject()->SetActive(true);
}

void DrawLineManager::Hide() {
  isShowing = false;
  if (Image* img = image.Get()) img->GetObject()->SetActive(false);
}

void DrawLineManager::Register() { TypeRegistry::Get().ComponentType<DrawLineManager, DragLine>("DrawLineManager"); }
