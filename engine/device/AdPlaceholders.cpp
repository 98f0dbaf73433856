/*
 * Draws coloured boxes with labels where ads would appear, according to what DesktopPlugin says is
 * showing. The installer creates one draw source per engine and registers it with Rendering, which
 * asks it for items and then has it paint them. The banner is drawn in two ways, by the source in
 * screen coordinates and by a bar callback in window coordinates, and both take their height from
 * BannerHeight so that they line up.
 */
#include "engine/device/AdPlaceholders.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <memory>

#include "engine/device/DesktopPlugin.h"
#include "engine/base/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"

namespace engine {

namespace {

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kBanner{0.16f, 0.18f, 0.24f, 0.95f};
constexpr Color kNative{0.96f, 0.95f, 0.88f, 0.97f};
constexpr Color kInterstitial{0.22f, 0.45f, 0.78f, 1};
constexpr Color kRewarded{0.55f, 0.30f, 0.72f, 1};
constexpr Color kAccent{1, 0.8f, 0.2f, 1};
constexpr Color kLight{1, 1, 1, 1};
constexpr Color kDark{0.15f, 0.15f, 0.18f, 1};

// Screen pixels, lower-left origin (the overlay's world space).
void Box(Painter& p, Rect r, Color c) {
  // Corners run clockwise from the lower left.
  Vec3 corners[4] = {{r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
  p.DrawQuad(nullptr, corners, {0, 0, 1, 1}, c);
}

void Label(Painter& p, const char* text, Rect r, Color c) {
  Vec3 corners[4] = {{r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
  p.DrawLabel(text, corners, c);
}

// A panel centred on the screen, a fraction of its size, with an accent bar along its top.
Rect Panel(Painter& p, float w, float h, float fx, float fy, Color fill) {
  // Half of the unused size goes on each side: a width of 1000 with fx = 0.7 leaves 150 at the
  // left of a panel 700 wide.
  Rect r{w * (1 - fx) / 2, h * (1 - fy) / 2, w * fx, h * fy};
  Box(p, r, fill);
  Box(p, {r.x, r.y + r.height - r.height * 0.06f, r.width, r.height * 0.06f}, kAccent);
  return r;
}

Rect Middle(Rect r, float fx, float fy) {
  return {r.x + r.width * (1 - fx) / 2, r.y + r.height * (1 - fy) / 2, r.width * fx, r.height * fy};
}

// The banner's height in window pixels as the stand-in draws it.
float BannerHeight() {
  // Keeps the banner between 8 pixels and a third of the window. std::clamp needs its bounds in
  // order, so the window must be at least 24 pixels high.
  return std::clamp(static_cast<float>(DesktopPlugin::Get().BannerPixels()), 8.0f,
                    static_cast<float>(Screen::WindowHeight()) / 3);
}

class AdPlaceholderSource : public DrawSource {
 public:
  // Adds a single item however many ads are showing, since DrawItemNow paints them all. It carries
  // the highest layer and order values so that it sorts last.
  void CollectDrawItems(std::vector<DrawItem>& out) override {
    const DesktopPlugin& plugin = DesktopPlugin::Get();
    bool any = false;
    for (PluginAd ad : {PluginAd::Banner, PluginAd::Interstitial, PluginAd::Rewarded, PluginAd::Native})
      any = any || plugin.IsShowing(ad);
    if (!any) return;
    DrawItem it;
    it.sortingLayer = std::numeric_limits<int>::max();
    it.sortingOrder = std::numeric_limits<int>::max();
    out.push_back(it);
  }

  // Later boxes cover earlier ones, so the order matters: native ad, then banner, then the
  // full-screen kinds, whose dimming falls over the first two.
  void DrawItemNow(const DrawItem&, Painter& p) override {
    const DesktopPlugin& plugin = DesktopPlugin::Get();
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    if (plugin.IsShowing(PluginAd::Native)) {
      Rect r = NativeAdPlaceholderRect(w, h);
      Box(p, r, kNative);
      Box(p, {r.x, r.y + r.height - r.height * 0.06f, r.width, r.height * 0.06f}, kAccent);
      Label(p, "Native ad", Middle(r, 0.6f, 0.3f), kDark);
    }
    if (plugin.IsShowing(PluginAd::Banner)) {
      // At the window's foot: in a letterboxed window, below the band as far as it lies there.
      const float bh = BannerHeight(), y = -Screen::AreaInWindow().y;
      Box(p, {0, y, w, bh}, kBanner);
      Box(p, {0, y + bh - 3, w, 3}, kAccent);
      Label(p, "Banner ad", {w * 0.3f, y + bh * 0.2f, w * 0.4f, bh * 0.6f}, kLight);
    }
    for (auto [ad, fill, text] : {std::tuple{PluginAd::Interstitial, kInterstitial, "Interstitial ad"},
                                  std::tuple{PluginAd::Rewarded, kRewarded, "Rewarded video ad"}}) {
      if (!plugin.IsShowing(ad)) continue;
      Box(p, {0, 0, w, h}, kDim);
      Rect r = Panel(p, w, h, 0.7f, 0.7f, fill);
      Label(p, text, Middle(r, 0.7f, 0.2f), kLight);
    }
  }
};

// Holds the source as an engine service, so that it lives as long as the engine's services do.
struct AdPlaceholderState {
  std::shared_ptr<AdPlaceholderSource> source;
};

}  // namespace

Rect NativeAdPlaceholderRect(float width, float height) {
  // Sizing by the shorter side keeps the shape the same in portrait and landscape. For 1334 x 750
  // the box is 540 x 270 at x = 397 and y = 375 + 75 - 135 = 315, a little above the middle.
  const float side = std::min(width, height);
  const float w = side * 0.72f, h = side * 0.36f;
  return {(width - w) / 2, height / 2 + side * 0.1f - h / 2, w, h};
}

void InstallAdPlaceholders(Runtime& engine) {
  auto& st = engine.Service<AdPlaceholderState>();
  st.source = std::make_shared<AdPlaceholderSource>();
  // Rendering receives a bare pointer, so the service state has to keep the object alive.
  Rendering::AddDrawSource(st.source.get());
  // A phone shows its banner at the foot of its screen, under a letterboxed game's band.
  Screen::SetFootStrip([] { return static_cast<int>(std::lround(BannerHeight())); });
  // These boxes are in window pixels from the window's foot, so unlike DrawItemNow they need no
  // offset for the letterboxed area. The callback captures nothing and asks the plugin afresh on
  // each call.
  Rendering::SetBarBoxes([](std::vector<std::pair<Rect, Color>>& out) {
    if (!DesktopPlugin::Get().IsShowing(PluginAd::Banner)) return;
    const float bh = BannerHeight(), w = static_cast<float>(Screen::WindowWidth());
    out.push_back({{0, 0, w, bh}, kBanner});
    out.push_back({{0, bh - 3, w, 3}, kAccent});
  });
}

}  // namespace engine
