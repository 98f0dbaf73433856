/*
 * Resolves scene objects to screen points and feeds pointer and key events to InputDriver. Each
 * finger id has a record of whether it is down and where it last was, updated before the event
 * goes out, so a release needs no point from the caller. kMouse goes out as mouse button 0, other
 * ids as touches; keys keep no record.
 */
#include "engine/host/desktop/PlayDriver.h"

#include "engine/base/Log.h"
#include "engine/input/InputDriver.h"
#include "engine/object/Find.h"
#include "engine/object/SceneObject.h"
#include "engine/object/UIRect.h"
#include "engine/render/Camera.h"
#include "engine/render/RectUtility.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool PlayDriver::ScreenPointOf(const SceneObject* o, Vec2& out) {
  if (!o || o->IsDestroyed() || !o->ActiveInHierarchy()) return false;
  // A rectangle with no canvas above it falls through to the main camera below.
  if (UIRect* r = o->GetRect()) {
    if (Canvas* c = Canvas::Of(o)) {
      // Lays out first, so the centre read below reflects changes made since the last layout.
      Canvas::ForceUpdateCanvases();
      Camera* cam = c->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : c->GetCamera();
      Vec2 center = r->GetRect().Center();
      out = RectUtility::WorldToScreenPoint(cam, r->TransformPoint({center.x, center.y, 0}));
      return true;
    }
  }
  Camera* cam = Camera::Main();
  if (!cam) return false;
  Vec3 world = o->GetTransform()->Position();
  if (auto* sr = o->GetComponent<SpriteRenderer>()) {
    Vec3 c[4];
    // Corners 0 and 2 averaged give the sprite's middle, which can differ from the object's
    // position; without corners the position stands.
    if (sr->WorldCorners(c)) world = (c[0] + c[2]) * 0.5f;
  }
  out = cam->WorldToScreenPoint(world).xy();
  return true;
}

bool PlayDriver::ScreenPointOf(std::string_view path, Vec2& out) {
  SceneObject* o = FindObject(path);
  if (!o) {
    Log::Error("PlayDriver: no active object \"" + std::string(path) + "\"");
    return false;
  }
  if (!ScreenPointOf(o, out)) {
    Log::Error("PlayDriver: \"" + std::string(path) + "\" has no place on screen (no canvas and no camera)");
    return false;
  }
  return true;
}

void PlayDriver::Press(Vec2 p, int finger) {
  Finger& f = fingers_[finger];
  // A finger already down is lifted at its old position first, so that each down gets its own up.
  if (f.down) Release(finger);
  f.down = true;
  f.position = p;
  if (finger == kMouse)
    InputDriver::MouseButton(0, true, p);
  else
    InputDriver::TouchDown(finger, p);
}

void PlayDriver::MoveTo(Vec2 p, int finger) {
  Finger& f = fingers_[finger];
  f.position = p;
  // The mouse also moves with its button up; a lifted finger only has its position recorded, with
  // no event sent.
  if (finger == kMouse)
    InputDriver::MouseMove(p);
  else if (f.down)
    InputDriver::TouchMove(finger, p);
}

void PlayDriver::Release(int finger) {
  Finger& f = fingers_[finger];
  if (!f.down) return;
  f.down = false;
  if (finger == kMouse)
    InputDriver::MouseButton(0, false, f.position);
  else
    InputDriver::TouchUp(finger, f.position);
}

bool PlayDriver::IsDown(int finger) const {
  // Looks up without adding a record: a finger not used yet reads as up.
  auto it = fingers_.find(finger);
  return it != fingers_.end() && it->second.down;
}

Vec2 PlayDriver::Position(int finger) const {
  auto it = fingers_.find(finger);
  return it == fingers_.end() ? Vec2{} : it->second.position;
}

void PlayDriver::KeyDown(KeyCode key) { InputDriver::KeyDown(key); }
void PlayDriver::KeyUp(KeyCode key) { InputDriver::KeyUp(key); }

}  // namespace engine
