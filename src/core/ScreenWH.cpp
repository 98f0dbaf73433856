/*
 * Copies the screen size into the component and, on creation, into Globe as floats.
 */
#include "src/core/ScreenWH.h"

#include "engine/render/Screen.h"
#include "src/core/Globe.h"

void ScreenWH::OnCreated() {
  GetScreenWH();
  Globe::screenW() = static_cast<float>(width);
  Globe::screenH() = static_cast<float>(height);
}

// Calling this later refreshes only the members; Globe keeps the size from creation.
void ScreenWH::GetScreenWH() {
  width = Screen::Width();
  height = Screen::Height();
}

void ScreenWH::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ScreenWH>("ScreenWH")
      .Field("width", &ScreenWH::width)
      .Field("height", &ScreenWH::height)
      .Method("GetScreenWH", &ScreenWH::GetScreenWH);
}
