#include "src/interaction/drags/OnScreen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/render/RectUtility.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace {
void Grow(Rect& r, bool& any, Vec2 p) {
  if (!any) {
    r = Rect(p.x, p.y, 0, 0);
    any = true;
    return;
  }
  Vec2 mn{std::min(r.x, p.x), std::min(r.y, p.y)};
  Vec2 mx{std::max(r.x + r.width, p.x), std::max(r.y + r.height, p.y)};
  r = Rect::MinMax(mn, mx);
}

void GrowByRect(Rect& r, bool& any, const UIRect* rect) {
  const Canvas* canvas = Canvas::Of(rect->GetObject());
  const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
  for (const Vec3& corner : rect->WorldCorners()) Grow(r, any, RectUtility::WorldToScreenPoint(camera, corner));
}

std::function<float()>& CoveredBottom() {
  static std::function<float()> units;
  return units;
}

// The covered bottom band in screen pixels, by the root canvas's units per screen height.
float CoveredBottomPixels(const Canvas* canvas) {
  if (!CoveredBottom() || !canvas) return 0;
  const float units = CoveredBottom()();
  const Canvas* root = canvas->RootCanvas();
  const UIRect* rect = root ? root->GetObject()->GetRect() : nullptr;
  if (!(units > 0) || !rect || !(rect->Height() > 0)) return 0;
  return units * static_cast<float>(Screen::Height()) / rect->Height();
}

// The screen rectangle (pixels, lower-left origin) around the pictures of the item that show.
bool ShownBounds(Transform* item, Rect& out) {
  bool any = false;
  for (Graphic* g : item->GetObject()->GetComponentsInChildren<Graphic>()) {
    if (!g->Enabled() || g->GetColor().a <= 0 || CanvasGroup::GroupAlpha(g->GetObject()) <= 0) continue;
    if (const UIRect* rect = g->GetRect()) GrowByRect(out, any, rect);
  }
  return any;
}
// The screen rectangle around the item's pictures that take presses.
bool PressedBounds(Transform* item, Rect& out) {
  bool any = false;
  for (Graphic* g : item->GetObject()->GetComponentsInChildren<Graphic>()) {
    if (!g->Enabled() || !g->raycastTarget) continue;
    if (const UIRect* rect = g->GetRect()) GrowByRect(out, any, rect);
  }
  return any;
}

bool IsPartOf(const SceneObject* o, const SceneObject* item) {
  for (; o; o = o->Parent())
    if (o == item) return true;
  return false;
}
}  // namespace

bool PressReaches(Transform* item) {
  Rect bounds;
  if (!IsAlive(item) || !PressedBounds(item, bounds)) return true;
  static std::vector<RaycastHit> hits;  // main thread only
  EventSystem::RaycastAll(bounds.Center(), hits);
  const SceneObject* self = item->GetObject();
  for (size_t i = 0; i < hits.size(); ++i)
    if (IsPartOf(hits[i].object.Get(), self)) return i == 0;
  return true;
}

bool RestOnScreen(Transform* item) {
  KeepWhollyOnScreen(item);
  return PressReaches(item);
}

void SetCoveredBottom(std::function<float()> canvasUnits) { CoveredBottom() = std::move(canvasUnits); }

void KeepWhollyOnScreen(Transform* item) {
  Rect bounds;
  if (!IsAlive(item) || !ShownBounds(item, bounds)) return;
  const UIRect* plane = item->AsRect();
  const Canvas* canvas = Canvas::Of(item->GetObject());
  // Onto [from, screen] along one axis; on the vertical, from is the top of the covered band.
  auto shift = [](float lo, float size, float screen, float from) {
    if (size >= screen - from) from = 0;  // too tall to clear the band: the whole screen, as before
    if (size >= screen) return (screen - size) * 0.5f - lo;
    if (lo < from) return from - lo;
    if (lo + size > screen) return screen - (lo + size);
    return 0.0f;
  };
  const Vec2 by{shift(bounds.x, bounds.width, static_cast<float>(Screen::Width()), 0),
                shift(bounds.y, bounds.height, static_cast<float>(Screen::Height()), CoveredBottomPixels(canvas))};
  if (by.x == 0 && by.y == 0) return;
  // The same screen shift as a world shift on the item's own plane.
  if (!plane || !canvas) return;
  const Camera* camera = canvas->GetCamera();
  const Vec2 at = RectUtility::WorldToScreenPoint(camera, item->Position());
  Vec3 from, to;
  if (!RectUtility::ScreenPointToWorldPointInRectangle(plane, at, camera, from) ||
      !RectUtility::ScreenPointToWorldPointInRectangle(plane, at + by, camera, to))
    return;
  item->SetPosition(item->Position() + (to - from));
}
