/*
 * Paints onto a HuaBuItem canvas while the pointer is held. A colour button or SelectColor sets
 * colorIndex, Play opens the game, and OnFrame then stamps a disc at the pointer and more discs
 * back to the last position. Finish stops the painting, hides the view and raises finEvent.
 * Painting needs both a Play and a chosen colour.
 */
#include "src/dressup/HuaBiGame.h"

#include <cmath>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/HuaBuItem.h"

void HuaBiGame::OnFirstFrame() {
  for (size_t i = 0; i < ColorSelectBtns.size(); ++i) {
    Transform* b = ColorSelectBtns[i].Get();
    if (!b) continue;
    // Copied into the listener by value, since the loop counter is gone by the time a button is
    // pressed.
    const int index = static_cast<int>(i);
    b->GetObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener([this, index] { colorIndex = index; }, this);
  }
  if (Transform* cursor = dragItem.Get()) cursor->GetObject()->SetActive(false);
}

void HuaBiGame::Play() {
  isPlaying = true;
  if (auto* v = GetObject()->GetComponent<ViewItemDisplay>()) v->Show();
}

void HuaBiGame::Finish() {
  isPlaying = false;
  if (auto* v = GetObject()->GetComponent<ViewItemDisplay>()) v->Hide();
  finEvent.Invoke();
}

// Moves up to one brush radius need no filling, as the discs overlap. Beyond that the count is the
// distance in radii, rounded: with a step of 0.25, a move of 0.625 is 2.5 steps and gives 2,
// because nearbyint rounds halves to even by default. A zero radius gives 0 and avoids the
// division.
int HuaBiGame::GapDiscs(float d, int R) {
  const float step = CoordinateConversion::UIDistance2World * static_cast<float>(R);
  if (step <= 0 || d <= step) return 0;
  return static_cast<int>(std::nearbyint(d / step));
}

void HuaBiGame::OnFrame() {
  if (!isPlaying || colorIndex < 0) return;
  auto pointerWorld = [this] {
    Vec3 w = brush_.World();
    return Vec2(w.x, w.y);
  };
  // A new press starts its stroke here; otherwise the gap filling would draw a line from where the
  // last stroke ended.
  if (brush_.TakeNewPress()) lastMousePos = pointerWorld();
  Transform* cursor = dragItem.Get();
  if (!brush_.Held()) {
    if (cursor) cursor->GetObject()->SetActive(false);
    return;
  }
  // Buttons and Colors are separate lists, so an index may have no colour. The warning is logged
  // once per component, not on every held frame.
  if (colorIndex >= static_cast<int>(Colors.size())) {
    if (!loggedColour_) Log::Warning("HuaBiGame: no colour " + std::to_string(colorIndex) + " on " + Name());
    loggedColour_ = true;
    return;
  }
  const Color colour = Colors[static_cast<size_t>(colorIndex)];
  const Vec2 p = pointerWorld();
  SceneObject* canvasGo = huaBuGO.Get();
  for (Collider2D* hit : Physics2D::OverlapCircleAll(p, kProbeRadius)) {
    if (!canvasGo || hit->GetObject() != canvasGo) continue;
    auto* canvas = canvasGo->GetComponent<HuaBuItem>();
    if (!canvas) continue;
    canvas->DisplayOriginColor(Vec3(p, 0), colour);
    const Vec2 back = lastMousePos - p;
    const int n = GapDiscs(back.Length(), canvas->drawRange);
    // Runs from the pointer back to the last position: with n = 2 the discs land halfway and
    // exactly on lastMousePos. Starting at 1 skips the disc already painted at p.
    for (int j = 1; j <= n; ++j) {
      const Vec2 q = p + back * (static_cast<float>(j) / static_cast<float>(n));
      canvas->DisplayOriginColor(Vec3(q, 0), colour);
    }
  }
  // Updated even when the canvas was not hit, so a stroke that re-enters it is filled only from
  // the previous frame's position.
  lastMousePos = p;
  if (cursor) {
    cursor->GetObject()->SetActive(true);
    // Only x and y follow the pointer; keeping z preserves the cursor's depth.
    cursor->SetPosition(Vec3(p, cursor->Position().z));
  }
}

void HuaBiGame::Register() {
  TypeRegistry::Get()
      .ComponentType<HuaBiGame>("HuaBiGame")
      .Field("colorIndex", &HuaBiGame::colorIndex)
      .Field("ColorSelectBtns", &HuaBiGame::ColorSelectBtns)
      .Field("Colors", &HuaBiGame::Colors)
      .Field("dragItem", &HuaBiGame::dragItem)
      .Field("huaBuGO", &HuaBiGame::huaBuGO)
      .Field("lastMousePos", &HuaBiGame::lastMousePos)
      .Field("isPlaying", &HuaBiGame::isPlaying)
      .Field("finEvent", &HuaBiGame::finEvent)
      .Method("Play", &HuaBiGame::Play)
      .Method("SelectColor", &HuaBiGame::SelectColor)
      .Method("Finish", &HuaBiGame::Finish);
}
