/*
 * Builds one overlay canvas with a placeholder box for each ad kind and keeps the boxes in step
 * with the desktop plug-in. Ensure creates everything once; after that OnFrame polls the plug-in,
 * places the banner and switches each box on or off.
 */
#include "src/publishing/StandInAdOverlay.h"

#include "engine/device/DesktopPlugin.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "src/publishing/MyADBannerManager.h"

namespace {

// Makes a labelled box that starts inactive and ignores touches, so nothing shows until OnFrame
// finds its ad showing.
SceneObject* Box(Transform* parent, const std::string& label, Vec2 anchorMin, Vec2 anchorMax, Vec2 size) {
  SceneObject* o = SceneObject::Create(label, parent, true);
  UIRect* r = o->GetRect();
  r->SetAnchors(anchorMin, anchorMax);
  r->SetSizeDelta(size);
  auto* image = o->AddComponent<Image>();
  image->SetSprite(Sprite::CreatePlaceholder(label));
  image->raycastTarget = false;
  o->SetActive(false);
  return o;
}

}  // namespace

StandInAdOverlay* StandInAdOverlay::Ensure() {
  // The reference empties if the overlay is destroyed, and the next call then builds a new one.
  if (StandInAdOverlay* o = instance_.Get()) return o;
  SceneObject* root = SceneObject::Create("StandInAds", nullptr, true);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 32000;
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ConstantPixelSize;  // canvas units are screen pixels
  auto* overlay = root->AddComponent<StandInAdOverlay>();
  Transform* t = root->GetTransform();
  // Anchors at opposite corners make the size relative to the screen: -80 on each axis gives 1840
  // by 1000 on a 1920 by 1080 screen. The native box instead spans 60% of the width and 50% of the
  // height.
  overlay->interstitial_.Reset(Box(t, "Interstitial ad", {0, 0}, {1, 1}, {-80, -80}));
  overlay->rewarded_.Reset(Box(t, "Rewarded video", {0, 0}, {1, 1}, {-80, -80}));
  overlay->native_.Reset(Box(t, "Native ad", {0.2f, 0.25f}, {0.8f, 0.75f}, {0, 0}));
  overlay->banner_.Reset(Box(t, "Banner ad", {0, 0}, {1, 0}, {0, 0}));
  KeepAcrossScenes(root);
  instance_.Reset(overlay);
  return overlay;
}

void StandInAdOverlay::OnFrame() {
  const DesktopPlugin& plugin = DesktopPlugin::Get();
  // SetActive is called only when the state differs, so an unchanged box isn't touched every
  // frame.
  auto show = [](const Ref<SceneObject>& box, bool on) {
    if (SceneObject* o = box.Get(); o && o->ActiveSelf() != on) o->SetActive(on);
  };
  if (SceneObject* b = banner_.Get()) {
    const bool top = MyADBannerManager::Exists() && MyADBannerManager::Instance()->BannerPos == UIPosition::Top;
    UIRect* r = b->GetRect();
    // One value drives the anchors and the pivot: 1 pins the strip to the top edge and 0 to the
    // bottom, so its height grows inwards from that edge. Without a banner manager it sits at the
    // bottom. This runs every frame, so a changed position or height setting takes effect at once.
    const float y = top ? 1.0f : 0.0f;
    r->SetAnchors({0, y}, {1, y});
    r->SetPivot({0.5f, y});
    r->SetAnchoredPosition({0, 0});
    r->SetSizeDelta({0, static_cast<float>(plugin.settings.bannerHeight)});
  }
  show(banner_, plugin.IsShowing(PluginAd::Banner));
  show(interstitial_, plugin.IsShowing(PluginAd::Interstitial));
  show(rewarded_, plugin.IsShowing(PluginAd::Rewarded));
  show(native_, plugin.IsShowing(PluginAd::Native));
}
