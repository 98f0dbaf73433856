#include "engine/render/Rendering.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/host/Engine.h"
#include "engine/host/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

namespace engine {

struct Rendering::State {
  std::unique_ptr<RenderDevice> device;
  bool deviceTried = false;
  bool drawEveryFrame = false;
  bool drawEveryFrameSet = false;
  std::vector<DrawSource*> sources;
  std::vector<DrawItem> items;
  std::vector<size_t> order;
  std::vector<Camera*> cameras;
  Painter painter;
  FrameStats stats;
};

namespace {

Rendering::DeviceFactory& Factory() {
  static Rendering::DeviceFactory f;
  return f;
}

Rendering::State& S() { return Engine::Current().Service<Rendering::State>(); }

// Depth first in scene order, the renderers of active objects: children after their parents.
void CollectRenderers(SceneObject* o, std::vector<DrawItem>& out, uint64_t& seq) {
  if (o->IsDestroyed() || !o->ActiveInHierarchy()) return;
  for (auto& c : o->Components()) {
    if (c->IsDestroyed() || !c->Enabled()) continue;
    if (auto* r = dynamic_cast<Renderer*>(c.get())) {
      DrawItem it;
      it.world = true;
      it.objectLayer = o->Layer();
      it.sortingLayer = r->sortingLayer;
      it.sortingOrder = r->sortingOrder;
      it.sequence = seq++;
      it.payload = r;
      out.push_back(it);
    }
  }
  for (auto& ch : o->Children()) CollectRenderers(ch.get(), out, seq);
}

void DrawItems(Rendering::State& s, const std::vector<size_t>& order) {
  for (size_t i : order) {
    DrawItem& it = s.items[i];
    if (it.source)
      it.source->DrawItemNow(it, s.painter);
    else if (auto* r = static_cast<Renderer*>(it.payload))
      r->Draw(s.painter);
  }
}

void SortOrder(Rendering::State& s) {
  std::sort(s.order.begin(), s.order.end(), [&](size_t a, size_t b) {
    const DrawItem &x = s.items[a], &y = s.items[b];
    if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
    return x.sequence < y.sequence;
  });
}

// The image file behind an asset path, decoded; found tells whether there is one (a file that does not
// decode is logged).
std::shared_ptr<Texture> ReadImageAsset(const std::string& path, const std::string& base, bool& found) {
  found = false;
  for (const char* ext : {".png", ".jpg", ".jpeg", ".PNG", ".JPG"}) {
    std::string file = base + ext;
    if (!std::filesystem::exists(file)) continue;
    found = true;
    auto tex = std::make_shared<Texture>(0, 0);
    std::string error;
    if (LoadImageFile(file, *tex, error)) return tex;
    Log::Error("Assets: image \"" + path + "\" does not decode: " + error);
    return nullptr;
  }
  return nullptr;
}

std::string LastPart(const std::string& path) {
  auto p = path.find_last_of('/');
  return p == std::string::npos ? path : path.substr(p + 1);
}

}  // namespace

void Rendering::SetDeviceFactory(DeviceFactory factory) { Factory() = std::move(factory); }

void Rendering::SetDevice(std::unique_ptr<RenderDevice> device) {
  State& s = S();
  s.device = std::move(device);
  s.deviceTried = true;
}

RenderDevice* Rendering::Device() {
  State& s = S();
  if (!s.device && !s.deviceTried) {
    s.deviceTried = true;
    if (Factory()) s.device = Factory()(Screen::Width(), Screen::Height());
  }
  return s.device.get();
}

void Rendering::SetDrawEveryFrame(bool on) {
  State& s = S();
  s.drawEveryFrame = on;
  s.drawEveryFrameSet = true;
}

bool Rendering::DrawEveryFrame() {
  State& s = S();
  return s.drawEveryFrameSet ? s.drawEveryFrame : !Engine::Current().GetOptions().headless;
}

void Rendering::AddDrawSource(DrawSource* source) {
  auto& v = S().sources;
  if (std::find(v.begin(), v.end(), source) == v.end()) v.push_back(source);
}

void Rendering::RemoveDrawSource(DrawSource* source) {
  if (!Engine::HasCurrent()) return;
  auto& v = S().sources;
  v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

const FrameStats& Rendering::Stats() { return S().stats; }

bool Rendering::DrawFrame() {
  RenderDevice* device = Device();
  if (!device) return false;
  State& s = S();
  int w = Screen::Width(), h = Screen::Height();
  s.items.clear();
  uint64_t seq = 0;
  for (Scene* scene : {Scenes::ActiveScene(), Scenes::PersistentScene()})
    if (scene)
      for (size_t i = 0; i < scene->Roots().size(); ++i) CollectRenderers(scene->Roots()[i].get(), s.items, seq);
  for (DrawSource* src : s.sources) {
    size_t first = s.items.size();
    src->CollectDrawItems(s.items);
    for (size_t i = first; i < s.items.size(); ++i) {
      s.items[i].source = src;
      s.items[i].sequence += 1ull << 40;  // after the world renderers of equal order
    }
  }
  device->BeginFrame(w, h);
  s.painter.Begin(device, w, h);
  Camera::AllCameras(s.cameras);
  if (s.cameras.empty()) device->Clear(Color::Black(), nullptr);
  for (Camera* cam : s.cameras) {
    Rect pr = cam->PixelRect();
    PixelRect area{static_cast<int>(std::lround(pr.x)), h - static_cast<int>(std::lround(pr.y + pr.height)),
                   static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
    if (cam->clearFlags == CameraClearFlags::SolidColor) device->Clear(cam->backgroundColor, &area);
    s.order.clear();
    for (size_t i = 0; i < s.items.size(); ++i) {
      const DrawItem& it = s.items[i];
      bool seen = it.world ? ((cam->cullingMask >> (it.objectLayer & 31)) & 1u) != 0 : it.camera == cam;
      if (seen) s.order.push_back(i);
    }
    SortOrder(s);
    s.painter.SetCamera(*cam);
    DrawItems(s, s.order);
  }
  s.order.clear();
  for (size_t i = 0; i < s.items.size(); ++i)
    if (!s.items[i].world && !s.items[i].camera) s.order.push_back(i);
  SortOrder(s);
  s.painter.SetOverlay();
  DrawItems(s, s.order);
  s.painter.End();
  device->EndFrame();
  s.stats.drawCalls = s.painter.DrawCalls();
  s.stats.triangles = s.painter.Triangles();
  s.stats.items = static_cast<int>(s.items.size());
  ++s.stats.framesDrawn;
  return true;
}

bool Rendering::ReadScreen(Texture& out) {
  RenderDevice* device = Device();
  if (!device) {
    Log::Error("Rendering: no drawing device; the screen cannot be read");
    return false;
  }
  // Drawn afresh: a window's presented frame cannot be read back, and the state may have changed since.
  if (!DrawFrame()) return false;
  return device->ReadPixels(out);
}

void RegisterRenderTypes() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("engine.render")) return;
  r.ComponentType<Renderer>("Renderer")
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("sortingLayer", &Renderer::sortingLayer);
  Camera::Register();
  SpriteRenderer::Register();
  LineRenderer::Register();

  Assets::RegisterLoader<Texture>([](const std::string& path, const std::string& base) -> std::shared_ptr<Asset> {
    bool found = false;
    return ReadImageAsset(path, base, found);
  });
  // A sprite with no image file is a labelled placeholder, so scenes play before they have art.
  Assets::RegisterLoader<Sprite>([](const std::string& path, const std::string& base) -> std::shared_ptr<Asset> {
    bool found = false;
    auto tex = ReadImageAsset(path, base, found);
    if (!tex) {
      if (!found) Log::Info("Assets: no image for sprite \"" + path + "\"; a placeholder stands in");
      return Sprite::CreatePlaceholder(LastPart(path));
    }
    tex->SetPath(path);
    auto sprite = Sprite::FromTexture(tex);
    sprite->SetName(LastPart(path));
    return sprite;
  });
}

void InstallRenderModule() {
  RegisterRenderTypes();
  Engine::AddModuleInstaller("engine.render", [](Engine& e) {
    e.AddHook(FrameStep::Draw, [] {
      if (!Rendering::DrawEveryFrame()) return;
      if (!Rendering::DrawFrame()) return;
      Rendering::Device()->Present();
    });
  });
}

}  // namespace engine
