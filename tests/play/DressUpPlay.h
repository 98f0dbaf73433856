#pragma once
// Helpers of the dress-up scenes' play-throughs: where an object lies on the screen, and what a photo
// taken in photo mode holds.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/device/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "src/dressup/MyValidationCanvas.h"
#include "tests/play/PlaySupport.h"

namespace play {

// The screen rectangle an object's rectangle covers, through the main camera.
inline engine::Rect OnScreen(engine::SceneObject* o) {
  engine::Camera* cam = engine::Camera::Main();
  engine::Vec2 mn(1e9f, 1e9f), mx(-1e9f, -1e9f);
  for (engine::Vec3 w : o->GetRect()->WorldCorners()) {
    engine::Vec3 s = cam->WorldToScreenPoint(w);
    mn = {std::min(mn.x, s.x), std::min(mn.y, s.y)};
    mx = {std::max(mx.x, s.x), std::max(mx.y, s.y)};
  }
  return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

inline bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 1) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

inline bool OnTheScreen(const engine::Rect& r) {
  return Inside(r, {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
}

// Neither wholly in nor wholly out: cut by the edge.
inline bool Cut(const engine::Rect& inner, const engine::Rect& outer) {
  bool apart = inner.x >= outer.x + outer.width || inner.x + inner.width <= outer.x ||
               inner.y >= outer.y + outer.height || inner.y + inner.height <= outer.y;
  return !apart && !Inside(inner, outer);
}

inline bool NearColour(engine::Color a, engine::Color b, float within = 0.06f) {
  return std::abs(a.r - b.r) < within && std::abs(a.g - b.g) < within && std::abs(a.b - b.b) < within;
}

inline engine::Color PixelOf(const engine::Texture& t, engine::Vec2 at) {
  return t.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
}

// A control of photo mode where the child sees it: the middle of a shown pressable of the photo panel.
struct Spot {
  std::string name;
  engine::Vec2 at;
};

// Once the panel's pressables have faded in, one after another.
inline std::vector<Spot> ShownControls(engine::PlayHarness& h, const std::string& panel = "Canvas/PhotoPanel") {
  std::vector<Spot> out;
  engine::SceneObject* root = h.FindAny(panel);
  if (!root) return out;
  const auto pressables = root->GetComponentsInChildren<engine::Selectable>();
  h.FramesUntil([&] {
    return std::all_of(pressables.begin(), pressables.end(),
                       [](engine::Selectable* s) { return engine::CanvasGroup::GroupAlpha(s->GetObject()) > 0.99f; });
  }, 6);
  for (auto* s : pressables) {
    engine::SceneObject* o = s->GetObject();
    if (engine::CanvasGroup::GroupAlpha(o) < 0.5f) continue;
    const engine::Rect r = OnScreen(o);
    out.push_back({o->Name(), {r.x + r.width / 2, r.y + r.height / 2}});
  }
  return out;
}

// The shutter pressed through the touch path and the preview's save: the picture saved to the device,
// read back from its file; behind, the frame photo mode shows at that moment with the photo panel and
// the preview left out (drawn again, then put back), which is what the picture must hold behind them.
inline bool TakeAndSavePhoto(engine::PlayHarness& h, engine::Texture& saved, engine::Texture& behind,
                             const std::string& panel = "Canvas/PhotoPanel", const std::string& preview = "Canvas/Preview") {
  namespace fs = std::filesystem;
  std::set<fs::path> before;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(engine::ScreenCapture::PicturesFolder(), ec)) before.insert(e.path());
  if (!h.Tap(panel + "/group_1_Fade/Shutter")) return false;
  auto* canvas = MyValidationCanvas::Instance();
  if (!canvas || !h.FramesUntil([&] { return canvas->m_Texture && canvas->m_Texture->GetTexture(); }, 2)) return false;
  std::vector<engine::Graphic*> off;
  for (const std::string& path : {panel, preview})
    if (engine::SceneObject* o = h.FindAny(path))
      for (auto* g : o->GetComponentsInChildren<engine::Graphic>())
        if (g->Enabled()) {
          g->SetEnabled(false);
          off.push_back(g);
        }
  const bool read = h.ReadFrame(behind);
  for (auto* g : off) g->SetEnabled(true);
  if (!read) return false;
  h.Seconds(1);
  if (!h.Tap(preview + "/Save")) return false;
  h.Seconds(0.5);
  for (auto& e : fs::directory_iterator(engine::ScreenCapture::PicturesFolder(), ec)) {
    if (before.count(e.path()) || e.path().extension() != ".png") continue;
    std::string error;
    return engine::LoadImageFile(e.path().string(), saved, error);
  }
  return false;
}

// The saved photo shows, at the middle of each control shown when it was taken, what the scene shows
// there: no shutter, done button or frame button in it; the screen keeps them.
inline void ExpectNoControlIn(engine::PlayHarness& h, const std::vector<Spot>& controls) {
  engine::Texture saved(1, 1), behind(1, 1);
  ASSERT_TRUE(TakeAndSavePhoto(h, saved, behind));
  ASSERT_EQ(saved.Width(), behind.Width());
  ASSERT_EQ(saved.Height(), behind.Height());
  bool shutter = false, done = false;
  for (const Spot& c : controls) {
    shutter = shutter || c.name == "Shutter";
    done = done || c.name == "Done";
    const engine::Color got = PixelOf(saved, c.at), want = PixelOf(behind, c.at);
    EXPECT_TRUE(NearColour(got, want)) << c.name << " at " << c.at.x << "," << c.at.y << " shows " << got.r << ","
                                       << got.g << "," << got.b << " over the scene's " << want.r << "," << want.g
                                       << "," << want.b;
  }
  EXPECT_TRUE(shutter && done) << "the shutter and the done button were shown";
  // Out of the picture only: on the screen they are still there.
  engine::Texture now(1, 1);
  ASSERT_TRUE(h.ReadFrame(now));
  for (const Spot& c : controls) {
    if (c.name != "Shutter" && c.name != "Done") continue;
    EXPECT_FALSE(NearColour(PixelOf(now, c.at), PixelOf(behind, c.at))) << c.name << " is back on the screen";
  }
}

}  // namespace play
